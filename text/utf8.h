#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Decodes UTF-8 for display, one code point per screen cell. Malformed bytes
// become U+FFFD; control characters (C0, DEL, C1) become their CP437 glyphs,
// and characters that do not take exactly one cell become U+FFFD, so the text
// can neither drive the terminal nor shift the columns after it.
std::u32string DecodeForDisplay(std::string_view utf8);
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
