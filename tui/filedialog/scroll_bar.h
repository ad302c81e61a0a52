// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "tui/core/view.h"

// A scroll bar: horizontal when it is one row high, else vertical. Arrows
// at both ends step by the arrow step, a click on the track beside the
// thumb steps by a page. It takes no focus; the view it scrolls hears of a
// change through onChange.
class TScrollBar : public TView {
  public:
    explicit TScrollBar(const TRect& bounds);

    int Value() const { return value_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int PageStep() const { return pageStep_; }
    int ArrowStep() const { return arrowStep_; }
    bool Horizontal() const { return Size().Y == 1; }

    // Clamps the value into min..max; tells onChange only when the value moved.
    void SetParams(int value, int min, int max, int pageStep, int arrowStep);
    void SetValue(int value);
    std::function<void(int)> OnChange;

    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;

    // Cell of the thumb along the bar, between the arrows.
    int ThumbPos() const;

  private:
    int value_ = 0;
    int min_ = 0;
    int max_ = 0;
    int pageStep_ = 1;
    int arrowStep_ = 1;
};
