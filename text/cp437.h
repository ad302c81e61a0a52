// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Code page 437 <-> Unicode for all 256 byte values. 0x00-0x1F and 0x7F map
// to their CP437 glyphs (0x01 is U+263A and so on; 0x00 shows as a blank), so
// no byte of data can ever reach the terminal as a control character.
char32_t Cp437ToUnicode(uint8_t byte);
// The CP437 byte of a code point, if code page 437 has one. Control code points
// (below U+0020, U+007F) have none.
std::optional<uint8_t> UnicodeToCp437(char32_t ch);

// Whole texts: CP437 bytes to UTF-8 and back. FromUtf8 fails on a character
// that code page 437 cannot hold or on malformed UTF-8.
std::string Cp437ToUtf8(std::string_view bytes);
std::optional<std::string> Utf8ToCp437(std::string_view utf8);
