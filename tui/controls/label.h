// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "tui/core/view.h"

// A label linked to a control: its hot key (and a click on it) focuses the
// control. The text is drawn from the label's second cell on, highlighted
// while the linked control has the focus.
class TLabel : public TView {
  public:
    TLabel(const TRect& bounds, std::string text, TView* link);

    const std::string& Text() const { return text_; }
    TView* Link() const { return link_; }
    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;

  private:
    std::string text_;
    TView* link_;
    bool light_ = false;
};
