// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Decodes UTF-8 for display, one code point per screen cell. Malformed bytes
// become U+FFFD; control characters (C0, DEL, C1) become their CP437 glyphs,
// and characters that do not take exactly one cell become U+FFFD, so the text
// can neither drive the terminal nor shift the columns after it.
std::u32string DecodeForDisplay(std::string_view utf8);
