// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text from outside (a key, a value, a line of a file, a file name) as a
// message repeats it on a terminal or in a log. A control character would
// be taken as a command by the terminal (ESC ] 2 ; ... BEL sets its title),
// so C0 characters, DEL and the C1 characters U+0080 to U+009F become the
// escapes "\x1B" and "\u009B", and a byte that is not UTF-8 becomes "\xFF".
std::string EscapeControls(std::string_view utf8);

// The same, and at most `maxChars` characters of it, then "…": a line of
// megabytes is named, not repeated.
inline constexpr size_t kShownInputMax = 80;
std::string ShownInput(std::string_view utf8, size_t maxChars = kShownInputMax);

// Bytes of a code page 437 file in German quotes („…“), in UTF-8: a control
// byte as an escape ("\t", "\x00"), so that a tab or a NUL shows where it
// stands, rather than as the glyph code page 437 gives it. Past `maxBytes`
// the text is cut and ends in "…".
std::string QuotedFileText(std::string_view cp437, size_t maxBytes = std::string_view::npos);

// True when the text holds nothing that EscapeControls would change.
bool HasNoControls(std::string_view utf8);
