// SPDX-License-Identifier: MIT
#include "tui/filedialog/directory_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "tui/filedialog/wildcard.h"

namespace {

// Reads a directory into a sorted list for display, keeping directories whatever the wildcard says
// and files only if they match. Running out of room or memory ends the reading early but still
// returns what was gathered, marked TooMany. Sorting comes last, so the order of reading does not
// matter.
unsigned char FoldByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
}

int CompareNames(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        auto ca = FoldByte(static_cast<unsigned char>(a[i]));
        auto cb = FoldByte(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Reached only by names that differ at most in ASCII case; the exact comparison gives them a
    // fixed order, "README" before "readme".
    return a.compare(b);
}

// Decides whether an entry is a directory; a symbolic link counts as what it
// points to, so a link to a directory can be entered.
bool IsDirectory(const std::string& directory, const dirent* d) {
#ifdef _DIRENT_HAVE_D_TYPE
    // The type from readdir saves a stat call; only links and unknown types need one.
    if (d->d_type == DT_DIR)
        return true;
    if (d->d_type != DT_UNKNOWN && d->d_type != DT_LNK)
        return false;
#endif
    struct stat st {};
    // Joined without a separator, so directory must be empty or end in "/".
    std::string path = directory + d->d_name;
    // A link whose target is missing fails in stat and counts as a file.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool FileEntryLess(const TFileEntry& a, const TFileEntry& b) {
    // Files rank 0, directories 1 and ".." 2, so the way up comes last.
    auto rank = [](const TFileEntry& e) { return !e.IsDirectory ? 0 : (e.Name == ".." ? 2 : 1); };
    int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb;
    return CompareNames(a.Name, b.Name) < 0;
}

TDirectoryListing ReadDirectory(const std::string& directory, std::string_view wildcard,
                                size_t maxEntries) {
    TDirectoryListing result;
    DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) {
        result.Status = TReadStatus::Unreadable;
        return result;
    }
    const bool atRoot = directory == "/";
    bool sawParent = false;
    const TWildcard pattern(wildcard);
    try {
        while (const dirent* d = readdir(dir)) {
            const char* name = d->d_name;
            if (std::strcmp(name, ".") == 0)
                continue;
            const bool dotdot = std::strcmp(name, "..") == 0;
            if (dotdot && atRoot)
                continue;
            sawParent = sawParent || dotdot;
            const bool isDir = dotdot || IsDirectory(directory, d);
            if (!isDir && !pattern.Matches(name))
                continue;
            // Tested before adding: exactly maxEntries entries still fit, and only a further one
            // marks the list as cut.
            if (result.Entries.size() >= maxEntries) {
                result.Status = TReadStatus::TooMany;
                break;
            }
            result.Entries.Add(name, isDir);
        }
    } catch (const std::bad_alloc&) {
        result.Status = TReadStatus::TooMany;
    }
    // A cut list still offers the way up.
    if (result.Status == TReadStatus::TooMany && !atRoot && !sawParent) {
        // This may take the list one past maxEntries; sawParent prevents a second "..".
        try {
            result.Entries.Add("..", true);
        } catch (const std::bad_alloc&) {
        }
    }
    closedir(dir);
    result.Entries.Sort();
    return result;
}
