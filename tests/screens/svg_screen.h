// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

class TTermSession;

// The terminal's screen as an SVG picture: one text cell per character cell
// on the classic 16-colour text-mode palette, the characters (box lines and
// shades included) as text in a monospace font.
//
// The same screen gives the same bytes every time: fixed number formats, no
// dates, no ids. Cells listed in `blankTopRight` at the right end of the top
// row lose their characters (they keep their colours): that is where the
// clock runs, and a picture must not depend on the time it was taken.
struct TSvgOptions {
    std::string Title;
    int BlankTopRight = 0;
};

std::string ScreenToSvg(const TTermSession& session, const TSvgOptions& options);
