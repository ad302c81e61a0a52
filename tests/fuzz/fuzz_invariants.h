// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "config/settings.h"

// A broken invariant is a finding: report it and stop, so that the fuzzer
// keeps the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Supplies the fuzz targets with a check that aborts on a broken invariant and with predicates for
// the normalised form of stored addresses. This one accepts an empty text, so its callers fix the
// length themselves.
inline bool IsUpperHex(std::string_view text) {
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

inline bool IsNormalisedPort(std::string_view text) {
    return text.size() == 4 && IsUpperHex(text);
}

// The form is four digits, comma, four digits, hyphen, four digits: 14 characters. Comparing the
// two range ends as text equals comparing them as numbers, since both have four digits and '0' to
// '9' sort before 'A' to 'F'. "A000,0100-01FF" passes; equal ends do not.
inline bool IsNormalisedDump(std::string_view text) {
    return text.size() == 14 && text[4] == ',' && text[9] == '-' && IsUpperHex(text.substr(0, 4)) &&
           IsUpperHex(text.substr(5, 4)) && IsUpperHex(text.substr(10, 4)) &&
           text.substr(5, 4) < text.substr(10, 4);
}
