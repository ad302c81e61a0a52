// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tui/filedialog/file_entry.h"
#include "tui/filedialog/file_listing.h"

enum class TReadStatus {
    Ok,
    Unreadable,  // the directory does not exist or cannot be opened
    TooMany,     // the list was cut short (entry limit reached or out of memory)
};

struct TDirectoryListing {
    TFileListing Entries;
    TReadStatus Status = TReadStatus::Ok;
};

// Lists `directory` (a path ending in "/"): every entry that is not a
// directory and matches `wildcard`, then every subdirectory whatever its
// name, and last ".." unless the directory is the root. Files and
// directories are each sorted by name without regard to case, ties in byte
// order, so the order is the same on every run. "." is never listed.
// At most `maxEntries` entries are kept; the list is also cut (TooMany)
// when memory runs out, never otherwise.
TDirectoryListing ReadDirectory(const std::string& directory, std::string_view wildcard,
                                size_t maxEntries);

// The order of the list, exposed for whoever inserts into a sorted list.
bool FileEntryLess(const TFileEntry& a, const TFileEntry& b);
