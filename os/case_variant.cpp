// SPDX-License-Identifier: MIT
#include "os/case_variant.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace {

unsigned char FoldByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
}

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
