#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tui/filedialog/file_entry.h"

enum class TReadStatus {
    Ok,
    Unreadable,  // the directory does not exist or cannot be opened
    TooMany,     // the list was cut short (entry limit reached or out of memory)
};

struct TDirectoryListing {
    std::vector<TFileEntry> entries;
    TReadStatus status = TReadStatus::Ok;
};

// Lists `directory` (a path ending in "/"): every entry that is not a
// directory and matches `wildcard`, then every subdirectory whatever its
// name, and last ".." unless the directory is the root. Files and
// directories are each sorted by name without regard to case, ties in byte
// order, so the order is the same on every run. "." is never listed.
// At most `maxEntries` entries are kept.
TDirectoryListing ReadDirectory(const std::string& directory, std::string_view wildcard,
                                size_t maxEntries);

// The order of the list, exposed for whoever inserts into a sorted list.
bool FileEntryLess(const TFileEntry& a, const TFileEntry& b);

// Names of the entries of `directory` that equal `name` but for the case of
// ASCII letters, `name` itself excluded, in byte order. DOS found a file
// whatever the case of its letters; copies from FAT disks are often in lower
// case.
std::vector<std::string> CaseVariants(const std::string& directory, std::string_view name);
