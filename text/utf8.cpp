// SPDX-License-Identifier: MIT
#include "text/utf8.h"

#include <algorithm>
#include <cstdint>

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts, with the range its second byte
// must fall in (which excludes overlong forms, surrogates and code points
// above U+10FFFF); 0 for a byte that cannot lead.
size_t LeadLength(unsigned char b0, unsigned char& lo, unsigned char& hi) {
    lo = 0x80;
    hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return 2;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (b0 == 0xE0)
            lo = 0xA0;
        if (b0 == 0xED)
            hi = 0x9F;
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (b0 == 0xF0)
            lo = 0x90;
        if (b0 == 0xF4)
            hi = 0x8F;
        return 4;
    }
    return 0;
}

// How many of the bytes after a lead byte continue its sequence of len bytes
// (at most len - 1).
size_t FittingFollowers(std::string_view rest, size_t len, unsigned char lo, unsigned char hi) {
    size_t k = 0;
    while (k + 1 < len && k < rest.size()) {
        const auto c = static_cast<unsigned char>(rest[k]);
        if (k == 0 ? (c < lo || c > hi) : !IsContinuation(c))
            break;
        ++k;
    }
    return k;
}

}  // namespace

size_t Utf8SequenceLength(std::string_view s, size_t i) {
    if (i >= s.size())
        return 0;
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80)
        return 1;
    unsigned char lo = 0;
    unsigned char hi = 0;
    const size_t len = LeadLength(b0, lo, hi);
    if (len == 0 || FittingFollowers(s.substr(i + 1), len, lo, hi) != len - 1)
        return 1;
    return len;
}

bool IsUtf8Prefix(std::string_view s) {
    if (s.empty())
        return false;
    unsigned char lo = 0;
    unsigned char hi = 0;
    const size_t len = LeadLength(static_cast<unsigned char>(s[0]), lo, hi);
    return len != 0 && s.size() < len && FittingFollowers(s.substr(1), len, lo, hi) == s.size() - 1;
}

char32_t Utf8CodePoint(std::string_view seq) {
    if (seq.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(seq[0]);
    if (seq.size() == 1)
        return lead;
    char32_t cp = lead & (0x7F >> seq.size());
    for (size_t k = 1; k < seq.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(seq[k]) & 0x3F);
    return cp;
}

void AppendUtf8(std::string& out, char32_t ch) {
    // Nothing outside Unicode scalar values is ever written out.
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
        ch = 0xFFFD;
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}
