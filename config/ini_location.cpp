// SPDX-License-Identifier: MIT
#include "config/ini_location.h"

#include <sys/stat.h>

#include "os/case_variant.h"
#include "os/regular_file.h"

// Joins the INI file's path and picks its entry in the current directory, where a case variant is
// tried only after the exact name.
std::string JoinIniPath(std::string_view dir, std::string_view name) {
    std::string path(dir);
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

std::string FindReadableIniEntry() {
    const std::string exact(kIniFileName);
    if (IsReadableFile(exact)) {
        return exact;
    }
    return FirstCaseVariant(".", kIniFileName,
                            [](const std::string& name) { return IsReadableFile(name); });
}

std::string DefaultIniEntry() {
    const std::string exact(kIniFileName);
    struct stat st {};
    // lstat does not follow links, so even a dangling symlink of the exact name counts as present
    // and is returned.
    if (::lstat(exact.c_str(), &st) == 0) {
        return exact;
    }
    const std::string variant = FirstCaseVariant(".", kIniFileName, [](const std::string& name) {
        struct stat info {};
        // Only the type is tested, so an unreadable variant is still picked.
        return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    });
    return variant.empty() ? exact : variant;
}
