// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "tui/core/view.h"

// Lines of text to read, one per row, scrolled with the arrow keys, PgUp,
// PgDn, Home, End and the mouse wheel. The last column shows ▲ and ▼ while
// there is more above or below. It takes the focus, so the keys reach it.
class TTextViewer : public TView {
  public:
    TTextViewer(const TRect& bounds, std::vector<std::string> lines);  // UTF-8

    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;

    int TopLine() const { return top_; }
    void ScrollTo(int top);

  private:
    int LastTop() const;

    std::vector<std::string> lines_;
    int top_ = 0;
};
