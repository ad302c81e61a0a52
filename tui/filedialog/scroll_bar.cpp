// SPDX-License-Identifier: MIT
#include "tui/filedialog/scroll_bar.h"

#include "tui/core/colors.h"

// Holds a value within a range and turns mouse positions into steps of that value. Clicks go
// through SetValue() to SetParams(), the one place that clamps, stores, redraws and then calls
// OnChange. Drawing and hit testing both use ThumbPos(), so what is clicked agrees with what is
// shown.
TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
    GrowMode =
        Horizontal() ? (gfGrowLoY | gfGrowHiX | gfGrowHiY) : (gfGrowLoX | gfGrowHiX | gfGrowHiY);
}

void TScrollBar::SetParams(int value, int min, int max, int pageStep, int arrowStep) {
    // Raising max first makes an inverted range collapse to min, so both clamps below agree.
    if (max < min)
        max = min;
    if (value < min)
        value = min;
    if (value > max)
        value = max;
    const bool moved = value != value_;
    // Step sizes are left out because they do not affect the drawing.
    const bool changed = moved || min != min_ || max != max_;
    value_ = value;
    min_ = min;
    max_ = max;
    pageStep_ = pageStep < 1 ? 1 : pageStep;
    arrowStep_ = arrowStep < 1 ? 1 : arrowStep;
    if (changed)
        DrawView();
    // Called last, when all fields are stored, so the listener reads the new state.
    if (moved && OnChange)
        OnChange(value_);
}

void TScrollBar::SetValue(int value) {
    SetParams(value, min_, max_, pageStep_, arrowStep_);
}

int TScrollBar::ThumbPos() const {
    const int length = Horizontal() ? Size().X : Size().Y;
    const int track = length - 2;
    if (track <= 0)
        return 0;
    // With a single possible value the thumb rests beside the first arrow, and the division below
    // never sees zero.
    if (max_ <= min_)
        return 1;
    // In 64 bits: value * track may exceed int for huge lists.
    long long pos = static_cast<long long>(value_ - min_) * (track - 1) / (max_ - min_);
    return 1 + static_cast<int>(pos);
}

void TScrollBar::Draw(TCanvas& canvas) {
    const bool h = Horizontal();
    const int length = h ? Size().X : Size().Y;
    auto put = [&](int i, char32_t ch) {
        if (h)
            canvas.Put(i, 0, ch, Colors::ScrollBar);
        else
            canvas.Put(0, i, ch, Colors::ScrollBar);
    };
    for (int i = 0; i < length; ++i) put(i, U'\u2592');  // medium shade
    if (length >= 1)
        put(0, h ? U'\u25C4' : U'\u25B2');
    if (length >= 2)
        put(length - 1, h ? U'\u25BA' : U'\u25BC');
    // Drawn last, over the shading. At length 10 there are 8 track cells; value 50 of 0 to 100
    // gives 1 + 50 * 7 / 100 = 4.
    if (length >= 3)
        put(ThumbPos(), U'\u25A0');
}

void TScrollBar::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What != evMouseDown && event.What != evMouseAuto)
        return;
    const TPoint p = MakeLocal(event.Mouse.Where);
    const int at = Horizontal() ? p.X : p.Y;
    const int length = Horizontal() ? Size().X : Size().Y;
    int step = 0;
    if (at <= 0)
        step = -arrowStep_;
    else if (at >= length - 1)
        step = arrowStep_;
    else if (at < ThumbPos())
        step = -pageStep_;
    else if (at > ThumbPos())
        step = pageStep_;
    // A click on the thumb itself leaves the step at 0. Steps past either end are clamped by
    // SetValue().
    if (step != 0)
        SetValue(value_ + step);
    ClearEvent(event);
}
