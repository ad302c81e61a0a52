#include "tui/filedialog/directory_reader.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "tui/filedialog/wildcard.h"

namespace {

unsigned char FoldByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
}

int CompareNames(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        auto ca = FoldByte(static_cast<unsigned char>(a[i]));
        auto cb = FoldByte(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// Decides whether an entry is a directory; a symbolic link counts as what it
// points to, so a link to a directory can be entered.
bool IsDirectory(const std::string& directory, const dirent* d) {
#ifdef _DIRENT_HAVE_D_TYPE
    if (d->d_type == DT_DIR)
        return true;
    if (d->d_type != DT_UNKNOWN && d->d_type != DT_LNK)
        return false;
#endif
    struct stat st {};
    std::string path = directory + d->d_name;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool FileEntryLess(const TFileEntry& a, const TFileEntry& b) {
    auto rank = [](const TFileEntry& e) { return !e.isDirectory ? 0 : (e.name == ".." ? 2 : 1); };
    int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb;
    return CompareNames(a.name, b.name) < 0;
}

TDirectoryListing ReadDirectory(const std::string& directory, std::string_view wildcard,
                                size_t maxEntries) {
    TDirectoryListing result;
    DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) {
        result.status = TReadStatus::Unreadable;
        return result;
    }
    const bool atRoot = directory == "/";
    bool sawParent = false;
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
            if (!isDir && !MatchWildcard(wildcard, name))
                continue;
            if (result.entries.size() >= maxEntries) {
                result.status = TReadStatus::TooMany;
                break;
            }
            result.entries.push_back(TFileEntry{name, isDir});
        }
        // A cut list still offers the way up.
        if (result.status == TReadStatus::TooMany && !atRoot && !sawParent)
            result.entries.push_back(TFileEntry{"..", true});
    } catch (const std::bad_alloc&) {
        result.status = TReadStatus::TooMany;
    }
    closedir(dir);
    std::sort(result.entries.begin(), result.entries.end(), FileEntryLess);
    return result;
}

namespace {
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}
}  // namespace

std::vector<std::string> CaseVariants(const std::string& directory, std::string_view name) {
    std::vector<std::string> names;
    DIR* d = opendir(directory.c_str());
    if (d == nullptr)
        return names;
    while (const dirent* e = readdir(d)) {
        const std::string_view entry(e->d_name);
        if (entry != name && EqualsIgnoringAsciiCase(entry, name))
            names.emplace_back(entry);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}
