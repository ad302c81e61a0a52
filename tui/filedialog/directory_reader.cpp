#include "tui/filedialog/directory_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "tui/filedialog/wildcard.h"

namespace {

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
        try {
            result.Entries.Add("..", true);
        } catch (const std::bad_alloc&) {
        }
    }
    closedir(dir);
    result.Entries.Sort();
    return result;
}

namespace {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldByte(static_cast<unsigned char>(x)) ==
                      FoldByte(static_cast<unsigned char>(y));
           });
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Entries read before a directory counts as large; a small one is cheaper
// to read whole than to probe.
constexpr size_t kSmallDirectory = 2048;
// Letters up to which probing the variants (2^n look-ups) beats reading a
// large directory.
constexpr size_t kMaxProbedLetters = 12;

// Probes every spelling of `name` in byte order: with the letters' case as
// the bits of a counter, first letter highest and upper case 0, counting up
// is going up in byte order.
std::string ProbeCaseVariants(int dirFd, std::string_view name,
                              const std::function<bool(const std::string&)>& accept) {
    std::vector<size_t> letters;
    for (size_t i = 0; i < name.size(); ++i)
        if (IsAsciiLetter(name[i]))
            letters.push_back(i);
    std::string variant(name);
    const unsigned long count = 1UL << letters.size();
    for (unsigned long mask = 0; mask < count; ++mask) {
        for (size_t k = 0; k < letters.size(); ++k) {
            const bool lower = (mask >> (letters.size() - 1 - k)) & 1;
            const char c = name[letters[k]];
            const char up = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c;
            variant[letters[k]] = lower ? static_cast<char>(up + 0x20) : up;
        }
        if (variant == name)
            continue;
        struct stat st {};
        if (fstatat(dirFd, variant.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && accept(variant))
            return variant;
    }
    return {};
}

}  // namespace

std::string FirstCaseVariant(const std::string& directory, std::string_view name,
                             const std::function<bool(const std::string&)>& accept) {
    DIR* d = opendir(directory.empty() ? "." : directory.c_str());
    if (d == nullptr)
        return {};
    const size_t letterCount =
        static_cast<size_t>(std::count_if(name.begin(), name.end(), IsAsciiLetter));
    const bool probe = letterCount <= kMaxProbedLetters && name.find('/') == std::string_view::npos;
    std::vector<std::string> names;
    size_t seen = 0;
    bool large = false;
    while (const dirent* e = readdir(d)) {
        if (probe && ++seen > kSmallDirectory) {
            large = true;
            break;
        }
        const std::string_view entry(e->d_name);
        if (entry != name && EqualsIgnoringAsciiCase(entry, name))
            names.emplace_back(entry);
    }
    std::string found;
    if (large) {
        found = ProbeCaseVariants(dirfd(d), name, accept);
    } else {
        std::sort(names.begin(), names.end());
        for (const std::string& n : names) {
            if (accept(n)) {
                found = n;
                break;
            }
        }
    }
    closedir(d);
    return found;
}
