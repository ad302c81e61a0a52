// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The rule for one code page 437 byte: a-z, ä (0x84), ö (0x94) and ü (0x81)
// become upper case; every other byte stays. Usable at compile time, so the
// INI keys' upper-cased forms come from the same rule the reader applies.
constexpr char UpperCaseGermanByte(char c) {
    if (c >= 'a' && c <= 'z') {
        return static_cast<char>(c - 'a' + 'A');
    }
    switch (c) {
        case '\x84':
            return '\x8E';  // ä
        case '\x94':
            return '\x99';  // ö
        case '\x81':
            return '\x9A';  // ü
        default:
            return c;
    }
}

// Upper-cases code page 437 text byte by byte (UpperCaseGermanByte).
std::string UpperCaseGerman(std::string_view cp437);
// The same rule for a path in UTF-8: a-z, ä, ö and ü; every other byte
// sequence stays as it is.
std::string UpperCaseGermanUtf8(std::string_view utf8);
