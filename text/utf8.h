// SPDX-License-Identifier: MIT
#pragma once

// The UTF-8 codec: sequences, code points, encoding. It depends on nothing
// else, so both code page 437 and display decoding can be built on it.

#include <cstddef>
#include <string>
#include <string_view>

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t ch);
// Length in bytes of the UTF-8 sequence starting at s[i] (1 for a malformed byte).
size_t Utf8SequenceLength(std::string_view s, size_t i);
// Whether s is the beginning of a well-formed sequence that is still missing
// bytes (as when a read cut it off).
bool IsUtf8Prefix(std::string_view s);
// The code point of one sequence as Utf8SequenceLength measured it; a single
// byte is taken as it is.
char32_t Utf8CodePoint(std::string_view seq);
