// SPDX-License-Identifier: MIT
#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "tui/core/view.h"

// Shows the time of day as "hh:mm:ss" in the menu bar's normal colour.
// Update() reads the time and redraws only when the seconds changed. The time
// source is injectable so that tests can fix it.
class TClockView : public TView {
  public:
    using TTimeSource = std::function<std::time_t()>;
    explicit TClockView(const TRect& bounds, TTimeSource now = nullptr);

    void Update();
    const std::string& Text() const { return text_; }
    void Draw(TCanvas& canvas) override;
    // The clock stays at the right end of its row and hides while its left
    // edge would come before `column` (the end of the menu titles), so that
    // a narrow bar keeps its titles readable.
    void KeepRightOf(int column);
    void ChangeBounds(const TRect& bounds) override;

  private:
    void ShowIfRoom();
    int keepRightOf_ = 0;
    TTimeSource now_;
    std::string text_;
    std::time_t last_ = static_cast<std::time_t>(-1);
};
