// SPDX-License-Identifier: MIT
#include "tui/controls/clock_view.h"

#include <chrono>
#include <cstdio>

#include "tui/core/colors.h"

namespace {
// Not std::time(): glibc reads the coarse clock there, which can still show
// the old second when the loop wakes at the boundary of the next one; the
// clock would then lag a second behind and skip seconds. The loop's idle
// timeout reads the same precise clock as this.
std::time_t WallClock() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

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
    GrowMode = gfGrowLoX | gfGrowHiX;
    last_ = now_ ? now_() : WallClock();
    text_ = FormatTime(last_);
}

void TClockView::Update() {
    const std::time_t t = now_ ? now_() : WallClock();
    if (t == last_)
        return;
    last_ = t;
    text_ = FormatTime(t);
    DrawView();
}

void TClockView::KeepRightOf(int column) {
    keepRightOf_ = column;
    ShowIfRoom();
}

void TClockView::ChangeBounds(const TRect& bounds) {
    TView::ChangeBounds(bounds);
    ShowIfRoom();
}

void TClockView::ShowIfRoom() {
    const bool room = Origin().X >= keepRightOf_;
    if (room && !GetState(sfVisible))
        Show();
    else if (!room && GetState(sfVisible))
        Hide();
}

void TClockView::Draw(TCanvas& canvas) {
    canvas.Fill(GetExtent(), U' ', Colors::MenuNormal);
    canvas.Text(0, 0, text_, Colors::MenuNormal, Size().X - 1);
}
