/*
 * Keeps the last second read next to its formatted text. Construction and Update() read the time,
 * while Draw() paints only the stored text, so a repaint alone can't advance the clock.
 */
#include "tui/clock_view.h"

#include <cstdio>

#include "tui/colors.h"

namespace {
std::string FormatTime(std::time_t t) {
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr)
        return "--:--:--";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return buf;
}
}  // namespace

TClockView::TClockView(const TRect& bounds, TTimeSource now) : TView(bounds), now_(std::move(now)) {
    growMode = gfGrowLoX | gfGrowHiX;
    last_ = now_ ? now_() : std::time(nullptr);
    text_ = FormatTime(last_);
}

void TClockView::Update() {
    const std::time_t t = now_ ? now_() : std::time(nullptr);
    // Within the same second the text can't differ, so frequent calls cost no repainting.
    if (t == last_)
        return;
    last_ = t;
    text_ = FormatTime(t);
    DrawView();
}

void TClockView::Draw(TCanvas& canvas) {
    canvas.Fill(GetExtent(), U' ', Colors::MenuNormal);
    canvas.Text(0, 0, text_, Colors::MenuNormal, Size().x - 1);
}
