#include "tui/filedialog/wildcard.h"

#include <string>

#include "text/utf8.h"

namespace {

// One character per UTF-8 sequence; a malformed byte stands for itself in
// the private range so that it only ever matches the same byte.
std::u32string Characters(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const size_t n = Utf8SequenceLength(s, i);
        const char32_t ch = Utf8CodePoint(s.substr(i, n));
        out.push_back(n == 1 && ch >= 0x80 ? 0xF700 + ch : ch);
        i += n;
    }
    return out;
}

char32_t Fold(char32_t ch) {
    if (ch >= U'A' && ch <= U'Z')
        return ch + 0x20;
    if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)
        return ch + 0x20;
    return ch;
}

}  // namespace

bool MatchWildcard(std::string_view pattern, std::string_view name) {
    // As in DOS, "NAME.*" also takes a name without any extension.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
        name.find('.') == std::string_view::npos &&
        MatchWildcard(pattern.substr(0, pattern.size() - 2), name))
        return true;
    const std::u32string p = Characters(pattern);
    const std::u32string n = Characters(name);
    // Greedy match with one backtrack point: linear in practice, never
    // exponential, whatever the number of stars.
    size_t pi = 0, ni = 0;
    size_t starP = std::u32string::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == U'*') {
            starP = pi++;
            starN = ni;
        } else if (pi < p.size() && (p[pi] == U'?' || Fold(p[pi]) == Fold(n[ni]))) {
            ++pi;
            ++ni;
        } else if (starP != std::u32string::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'*') ++pi;
    return pi == p.size();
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
