// SPDX-License-Identifier: MIT
#include "tui/controls/text_viewer.h"

#include <algorithm>
#include <iterator>

#include "text/display.h"
#include "text/utf8.h"
#include "tui/core/colors.h"
#include "tui/core/keys.h"

namespace {
// Wraps lines of text to the width of a view and lets the user scroll through the rows. Wrap turns
// lines_ into rows_ through WrapLine, and top_ is the index of the row shown first. Keys and the
// mouse wheel go through ScrollTo, which keeps top_ between 0 and LastTop. When the width changes,
// ChangeBounds rebuilds the rows from lines_, which therefore keeps the unwrapped text.
constexpr int kIndent = 2;

std::string Utf8Of(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars) AppendUtf8(out, c);
    return out;
}
}  // namespace

// Rows after the first are indented and have that much less room. "one two three four" at 10 cells
// gives "one two", then "three" and "four" with two blanks before each.
std::vector<std::string> WrapLine(std::string_view utf8, int cells) {
    const std::u32string text = DecodeForDisplay(utf8);
    std::vector<std::string> rows;
    if (cells <= 0)
        return rows;
    // Too narrow for an indent to leave room.
    const int indent = cells > 4 * kIndent ? kIndent : 0;
    size_t pos = 0;
    // The body runs at least once, so an empty line still yields an empty row and keeps its place
    // in the text.
    do {
        const bool first = rows.empty();
        const auto room = static_cast<size_t>(first ? cells : cells - indent);
        std::u32string_view rest = std::u32string_view(text).substr(pos);
        std::u32string_view row = rest;
        // The search looks one cell past the room, since a blank there means the word before it
        // just fits. Without a usable blank the word is cut at the room.
        if (rest.size() > room) {
            // The last blank that keeps the row within its room.
            const size_t blank = rest.substr(0, room + 1).find_last_of(U' ');
            row = rest.substr(0, blank != std::u32string_view::npos && blank > 0 ? blank : room);
        }
        pos += row.size();
        while (row.size() > 1 && row.back() == U' ') row.remove_suffix(1);
        // The blanks a row breaks at start no row.
        while (pos < text.size() && text[pos] == U' ') ++pos;
        rows.push_back((first ? std::string() : std::string(static_cast<size_t>(indent), ' ')) +
                       Utf8Of(row));
    } while (pos < text.size());
    return rows;
}

TTextViewer::TTextViewer(const TRect& bounds, std::vector<std::string> lines)
    : TView(bounds), lines_(std::move(lines)) {
    Options |= ofSelectable;
    // Needs both the bounds and lines_, so it comes last.
    Wrap();
}

void TTextViewer::Wrap() {
    rows_.clear();
    for (const std::string& line : lines_) {
        std::vector<std::string> rows = WrapLine(line, TextWidth());
        rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
                     std::make_move_iterator(rows.end()));
    }
    // Comes after the rows are rebuilt, as LastTop counts them: if 40 rows become 25 in a view 10
    // high, a top_ of 28 drops to 15.
    top_ = std::clamp(top_, 0, LastTop());
}

void TTextViewer::ChangeBounds(const TRect& bounds) {
    // The old width must be read before the base class changes it. The wrapping does not depend on
    // the height.
    const int width = Size().X;
    TView::ChangeBounds(bounds);
    if (Size().X != width)
        Wrap();
}

int TTextViewer::LastTop() const {
    return std::max(0, static_cast<int>(rows_.size()) - Size().Y);
}

// Callers may pass a row out of range, such as top_ - 1 at the very top; it is clamped, and
// nothing is redrawn if the position stays the same.
void TTextViewer::ScrollTo(int top) {
    top = std::clamp(top, 0, LastTop());
    if (top == top_)
        return;
    top_ = top;
    DrawView();
}

void TTextViewer::Draw(TCanvas& canvas) {
    canvas.Fill(GetExtent(), U' ', Colors::StaticText);
    for (int y = 0; y < Size().Y && top_ + y < static_cast<int>(rows_.size()); ++y)
        canvas.Text(0, y, rows_[static_cast<size_t>(top_ + y)], Colors::StaticText, TextWidth());
    // The arrows tell that there is more text above or below. They are drawn after the rows so
    // that they stay visible.
    if (top_ > 0)
        canvas.Text(Size().X - 1, 0, "▲", Colors::StaticText);
    if (top_ < LastTop())
        canvas.Text(Size().X - 1, Size().Y - 1, "▼", Colors::StaticText);
}

void TTextViewer::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    // A page is one row less than the height, so one row of the old page stays in view; a view one
    // row high still moves by 1.
    const int page = std::max(1, Size().Y - 1);
    if (event.What == evKeyDown) {
        switch (event.KeyDown.KeyCode) {
            case kbUp:
                ScrollTo(top_ - 1);
                break;
            case kbDown:
                ScrollTo(top_ + 1);
                break;
            case kbPgUp:
                ScrollTo(top_ - page);
                break;
            case kbPgDn:
                ScrollTo(top_ + page);
                break;
            case kbHome:
            case kbCtrlHome:
                ScrollTo(0);
                break;
            case kbEnd:
            case kbCtrlEnd:
                ScrollTo(LastTop());
                break;
            default:
                // Other keys leave uncleared, so that other views can still use them.
                return;
        }
        ClearEvent(event);
    } else if (event.What == evMouseWheel && MouseInView(event.Mouse.Where)) {
        // One turn of the wheel moves three rows, down unless mwUp is set.
        ScrollTo(top_ + ((event.Mouse.Buttons & mwUp) != 0 ? -3 : 3));
        ClearEvent(event);
    }
}
