// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the reader makes of a file that differs from what its lines say: a
// value it does not take or changes, a key line it ignores or that is
// missing, a key that stands twice, bytes it stops at. The command line's
// check and the editor's list of changes show these; nothing here opens a
// file or shows a box.

struct TIniFinding {
    std::optional<unsigned> Line;    // 1-based, as the reader counts lines; none: the whole file
    std::optional<std::string> Key;  // the key as the command line names it (UTF-8), if one applies
    std::string Text;                // German, UTF-8, without the file name or line in front
    friend bool operator==(const TIniFinding&, const TIniFinding&) = default;
};

// Every finding for the file's bytes, those with a line in line order. With
// `all`, also every line that the next save does not write as it stands
// (the writer writes its own layout). Empty: the file reads as written.
std::vector<TIniFinding> CheckIniBytes(std::string_view bytes, bool all);
