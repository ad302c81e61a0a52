// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/core/view.h"

// A line of text as the rows of a column `cells` wide: broken after a blank
// where the row has one, else at the edge, so that nothing is cut off; the
// rows after the first are indented by two blanks. An empty line is one
// empty row.
std::vector<std::string> WrapLine(std::string_view utf8, int cells);

// Lines of text to read, each wrapped to the view's width, scrolled with the
// arrow keys, PgUp, PgDn, Home, End and the mouse wheel. The last column
// shows ▲ and ▼ while there is more above or below. It takes the focus, so
// the keys reach it.
class TTextViewer : public TView {
  public:
    TTextViewer(const TRect& bounds, std::vector<std::string> lines);  // UTF-8

    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;
    void ChangeBounds(const TRect& bounds) override;

    // The cells of a row: the last column is the scroll marks'.
    int TextWidth() const { return Size().X - 1; }
    // The rows the lines take at the view's width.
    const std::vector<std::string>& Rows() const { return rows_; }
    int TopLine() const { return top_; }
    void ScrollTo(int top);

  private:
    int LastTop() const;
    void Wrap();

    std::vector<std::string> lines_;
    std::vector<std::string> rows_;
    int top_ = 0;
};
