// SPDX-License-Identifier: MIT
#include "tui/controls/text_viewer.h"

#include <algorithm>

#include "tui/core/colors.h"
#include "tui/core/keys.h"

TTextViewer::TTextViewer(const TRect& bounds, std::vector<std::string> lines)
    : TView(bounds), lines_(std::move(lines)) {
    Options |= ofSelectable;
}

int TTextViewer::LastTop() const {
    return std::max(0, static_cast<int>(lines_.size()) - Size().Y);
}

void TTextViewer::ScrollTo(int top) {
    top = std::clamp(top, 0, LastTop());
    if (top == top_)
        return;
    top_ = top;
    DrawView();
}

void TTextViewer::Draw(TCanvas& canvas) {
    canvas.Fill(GetExtent(), U' ', Colors::StaticText);
    const int width = Size().X - 1;  // the last column is the scroll mark's
    for (int y = 0; y < Size().Y && top_ + y < static_cast<int>(lines_.size()); ++y)
        canvas.Text(0, y, lines_[static_cast<size_t>(top_ + y)], Colors::StaticText, width);
    if (top_ > 0)
        canvas.Text(Size().X - 1, 0, "▲", Colors::StaticText);
    if (top_ < LastTop())
        canvas.Text(Size().X - 1, Size().Y - 1, "▼", Colors::StaticText);
}

void TTextViewer::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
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
                return;
        }
        ClearEvent(event);
    } else if (event.What == evMouseWheel && MouseInView(event.Mouse.Where)) {
        ScrollTo(top_ + ((event.Mouse.Buttons & mwUp) != 0 ? -3 : 3));
        ClearEvent(event);
    }
}
