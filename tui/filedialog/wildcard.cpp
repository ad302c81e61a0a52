// SPDX-License-Identifier: MIT
#include "tui/filedialog/wildcard.h"

#include <algorithm>

#include "text/utf8.h"

namespace {

// A malformed byte stands for itself in the private range so that it only
// ever matches the same byte.
constexpr char32_t kMalformedBase = 0xF700;

char32_t Fold(char32_t ch) {
    if (ch >= U'A' && ch <= U'Z')
        return ch + 0x20;
    if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)
        return ch + 0x20;
    return ch;
}

unsigned char FoldAscii(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') ? b + 0x20 : b;
}

// The folded character at s[i]; i moves past it. ASCII, nearly every byte of
// a file name, takes the short way.
char32_t NextFolded(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return (b >= 'A' && b <= 'Z') ? b + 0x20 : b;
    }
    const size_t n = Utf8SequenceLength(s, i);
    const char32_t ch = Utf8CodePoint(s.substr(i, n));
    i += n;
    return Fold(n == 1 ? kMalformedBase + ch : ch);
}

std::u32string FoldedCharacters(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) out.push_back(NextFolded(s, i));
    return out;
}

// '*' and '?' keep their meaning after folding (both ASCII, not letters).
bool MatchCharacters(const std::u32string& p, std::string_view name) {
    // Greedy match with one backtrack point: linear in practice, never
    // exponential, whatever the number of stars.
    size_t pi = 0, ni = 0;
    size_t starP = std::u32string::npos, starN = 0;
    while (ni < name.size()) {
        if (pi < p.size() && p[pi] == U'*') {
            starP = pi++;
            starN = ni;
            continue;
        }
        size_t next = ni;
        const char32_t ch = NextFolded(name, next);
        if (pi < p.size() && (p[pi] == U'?' || p[pi] == ch)) {
            ++pi;
            ni = next;
        } else if (starP != std::u32string::npos) {
            pi = starP + 1;
            // The star takes one more character of the name.
            size_t after = starN;
            NextFolded(name, after);
            starN = after;
            ni = starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'*') ++pi;
    return pi == p.size();
}

}  // namespace

TWildcard::TWildcard(std::string_view pattern) : folded_(FoldedCharacters(pattern)) {
    // As in DOS, "NAME.*" also takes a name without any extension.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*")
        withoutDotStar_ = std::make_unique<TWildcard>(pattern.substr(0, pattern.size() - 2));
    const std::string_view rest = pattern.empty() ? pattern : pattern.substr(1);
    if (!pattern.empty() && pattern[0] == '*' && !HasWildcard(rest) &&
        std::all_of(rest.begin(), rest.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        suffixOnly_ = true;
        for (char c : rest) asciiSuffix_.push_back(static_cast<char>(FoldAscii(c)));
    }
}

bool TWildcard::Matches(std::string_view name) const {
    if (withoutDotStar_ && name.find('.') == std::string_view::npos &&
        withoutDotStar_->Matches(name))
        return true;
    if (suffixOnly_) {
        // ASCII bytes are whole characters in UTF-8, and only ASCII letters
        // fold to ASCII ones.
        if (name.size() < asciiSuffix_.size())
            return false;
        const std::string_view end = name.substr(name.size() - asciiSuffix_.size());
        return std::equal(end.begin(), end.end(), asciiSuffix_.begin(),
                          [](char n, char p) { return FoldAscii(n) == p; });
    }
    return MatchCharacters(folded_, name);
}

bool MatchWildcard(std::string_view pattern, std::string_view name) {
    return TWildcard(pattern).Matches(name);
}

bool HasWildcard(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

std::string_view WildcardExtension(std::string_view pattern) {
    size_t dot = pattern.rfind('.');
    if (dot == std::string_view::npos || dot + 1 >= pattern.size())
        return {};
    std::string_view ext = pattern.substr(dot);
    if (HasWildcard(ext) || ext.find('/') != std::string_view::npos)
        return {};
    return ext;
}
