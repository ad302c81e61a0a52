// SPDX-License-Identifier: MIT
#include "config/backup_name.h"

#include <algorithm>

namespace {

// Derives a backup name from a file name by swapping a three-character extension letter by letter,
// or by appending one where there is none to swap or the swap would change nothing.
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

std::string Appended(std::string_view fileName) {
    const bool lower = std::any_of(fileName.begin(), fileName.end(), IsLower);
    return std::string(fileName) + (lower ? ".bak" : ".BAK");
}

}  // namespace

std::string BackupName(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    // A leading dot starts a hidden name, not an extension.
    if (dot == std::string_view::npos || dot == 0 || fileName.size() - dot != 4) {
        return Appended(fileName);
    }
    const bool lowerName = std::any_of(fileName.begin(), fileName.end(), IsLower);
    std::string name(fileName.substr(0, dot + 1));
    static constexpr char kUpper[] = "BAK";
    static constexpr char kLower[] = "bak";
    for (size_t i = 0; i < 3; ++i) {
        const char replaced = fileName[dot + 1 + i];
        // A character without case, such as a digit, follows the rest of the name: "LOG.001" gives
        // "LOG.BAK", "Log.001" gives "Log.bak".
        const bool lower = IsLower(replaced) || (!IsUpper(replaced) && lowerName);
        name.push_back(lower ? kLower[i] : kUpper[i]);
    }
    return name == fileName ? Appended(fileName) : name;
}
