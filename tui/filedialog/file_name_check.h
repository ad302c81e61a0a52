// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// What a name typed into a file dialog asks for.
enum class TNameKind {
    InvalidName,       // POSIX cannot name it: empty, NUL byte, empty or over-long component
    InvalidDirectory,  // its directory does not exist or cannot be read
    ChangeDirectory,   // it names a readable directory: list that one
    ChangeWildcard,    // its last component is a pattern: list with it
    File,              // a file name; `path` is the full path to hand back
};

struct TNameCheck {
    TNameKind Kind = TNameKind::InvalidName;
    std::string Directory;  // ChangeDirectory, ChangeWildcard: ends with "/"
    std::string Wildcard;   // ChangeWildcard
    std::string Path;       // File
};

// Longest name of one path component that POSIX file systems take.
inline constexpr size_t kMaxNameComponent = 255;

// Resolves `input` against `directory` (absolute, ending with "/"): a
// relative name is completed against it, "." and ".." are resolved by name,
// a file name without extension gets the extension of `wildcard` when no file
// of the typed name exists. Looks at the file system, changes nothing.
TNameCheck CheckFileName(std::string_view input, std::string_view directory,
                         std::string_view wildcard);

// Whether a directory can be listed.
bool DirectoryReadable(const std::string& directory);
