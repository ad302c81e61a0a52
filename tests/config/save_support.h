// SPDX-License-Identifier: MIT
#pragma once

// What the save tests share: the directory's names, a file's mode, a record
// to save, and the text of the save's error box.
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "config/settings.h"

inline const std::string kOldContent = "the user's old file\r\n";
inline const std::string kCreateError = "Fehler beim Erstellen der Datei ZENTROVA.INI!";

inline std::set<std::string> Names(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

inline struct stat InfoOf(const std::string& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info;
}

inline mode_t ModeOf(const std::string& path) {
    return InfoOf(path).st_mode & 07777;
}

inline TSettings Record(const std::string& path) {
    TSettings s;
    SetDefaults(s);
    s.IniPath = path;
    return s;
}

// The save's error box: the fixed line, the path as tried, the reason.
inline std::string CreateError(const std::string& path, const std::string& reason) {
    return kCreateError + "\n" + path + "\n" + reason;
}
