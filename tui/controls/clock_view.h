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

  private:
    TTimeSource now_;
    std::string text_;
    std::time_t last_ = static_cast<std::time_t>(-1);
};
