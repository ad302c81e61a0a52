// SPDX-License-Identifier: MIT
#include "tui/core/canvas.h"
#include "text/display.h"

#include "text/cp437.h"
#include "text/utf8.h"
#include "tui/core/hot_key.h"

namespace {
TRect ScreenRect(const TScreenBuffer& screen) {
    return {0, 0, screen.Width(), screen.Height()};
}
}  // namespace

// Cutting the clip to the screen here lets Fill and Shade index the buffer without a bounds test
// per cell, as long as the buffer keeps its size while the canvas is in use.
TCanvas::TCanvas(TScreenBuffer& screen, TPoint origin, TRect clip)
    : screen_(&screen), origin_(origin), clip_(clip.Intersect(ScreenRect(screen))) {}

TCanvas TCanvas::Sub(const TRect& bounds) const {
    // With the origin at (10,5), bounds (2,1)-(6,3) become (12,6)-(16,8) on the screen. The clip
    // can only shrink from parent to child, so a nested view cannot paint outside its ancestors.
    TRect global = bounds.Moved(origin_.X, origin_.Y);
    return TCanvas(*screen_, global.A, clip_.Intersect(global));
}

void TCanvas::Put(int x, int y, char32_t ch, TAttr attr) {
    TPoint p{origin_.X + x, origin_.Y + y};
    if (!clip_.Contains(p) || !screen_->InBounds(p.X, p.Y))
        return;
    screen_->At(p.X, p.Y) = TCell{ch, attr};
}

void TCanvas::Fill(const TRect& r, char32_t ch, TAttr attr) {
    // Without an overlap, Intersect gives a rectangle of no size and the loops do not run.
    TRect area = r.Moved(origin_.X, origin_.Y).Intersect(clip_);
    for (int y = area.A.Y; y < area.B.Y; ++y)
        for (int x = area.A.X; x < area.B.X; ++x) screen_->At(x, y) = TCell{ch, attr};
}

int TCanvas::Text(int x, int y, std::string_view utf8, TAttr attr, int maxCells) {
    int used = 0;
    for (char32_t ch : DecodeForDisplay(utf8)) {
        // A negative maxCells means no limit; 0 draws nothing.
        if (maxCells >= 0 && used >= maxCells)
            break;
        Put(x + used, y, ch, attr);
        // Counted even when Put clipped the cell, so the result is the width of the text and not
        // of its visible part.
        ++used;
    }
    return used;
}

int TCanvas::Cp437(int x, int y, std::string_view bytes, TAttr attr, int maxCells) {
    int used = 0;
    for (char b : bytes) {
        if (maxCells >= 0 && used >= maxCells)
            break;
        // The cast keeps bytes from 0x80 up from turning negative where char is signed.
        Put(x + used, y, Cp437ToUnicode(static_cast<uint8_t>(b)), attr);
        ++used;
    }
    return used;
}

int TCanvas::HotText(int x, int y, std::string_view utf8, TAttr normal, TAttr hot, int maxCells) {
    int used = 0;
    bool inHot = false;
    for (char32_t ch : DecodeForDisplay(utf8)) {
        // Handled before the limit is tested, so tildes use none of it: "~F~ile" with maxCells 2
        // draws a hot F and a normal i, and returns 2.
        if (ch == U'~') {
            inHot = !inHot;
            continue;
        }
        if (maxCells >= 0 && used >= maxCells)
            break;
        Put(x + used, y, ch, inHot ? hot : normal);
        ++used;
    }
    return used;
}

int HotTextLength(std::string_view utf8) {
    int n = 0;
    for (char32_t ch : DecodeForDisplay(utf8))
        if (ch != U'~')
            ++n;
    return n;
}

char32_t HotKeyOf(std::string_view utf8) {
    std::u32string text = DecodeForDisplay(utf8);
    size_t open = text.find(U'~');
    // A tilde at the very end marks nothing; the test below treats "~~" the same way. A closing
    // tilde is not required.
    if (open == std::u32string::npos || open + 1 >= text.size())
        return 0;
    char32_t ch = text[open + 1];
    if (ch == U'~')
        return 0;
    return HotKeyUpper(ch);
}

void TCanvas::Shade(const TRect& r, TAttr attr) {
    TRect area = r.Moved(origin_.X, origin_.Y).Intersect(clip_);
    for (int y = area.A.Y; y < area.B.Y; ++y)
        for (int x = area.A.X; x < area.B.X; ++x) screen_->At(x, y).Attr = attr;
}
