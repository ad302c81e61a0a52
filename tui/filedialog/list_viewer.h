// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "tui/core/view.h"

class TScrollBar;

// A list of items in one or more columns, filled column by column. One item
// carries the focus; it is kept in view and the scroll bar follows it.
// Keys: Up, Down, Left and Right (a column), PgUp, PgDn, Home, End; Enter
// or a double click chooses the focused item.
class TListViewer : public TView {
  public:
    TListViewer(const TRect& bounds, int numCols, TScrollBar* scrollBar);

    int Range() const { return range_; }
    int Focused() const { return focused_; }
    int TopItem() const { return topItem_; }
    int NumCols() const { return numCols_; }

    // Sets the number of items and focuses the given one.
    void SetRange(int range, int focus = 0);
    // Moves the focus (clamped) and scrolls it into view.
    virtual void FocusItem(int item);
    // Enter or a double click on the item.
    virtual void SelectItem(int item);
    // The item as it is shown (UTF-8, drawn display-safe).
    virtual std::string GetText(int item) const = 0;

    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;

  protected:
    // The item under a point inside the view, or -1.
    int ItemAt(TPoint local) const;
    int ColumnWidth() const;

  private:
    void UpdateScrollBar();

    int numCols_;
    TScrollBar* scrollBar_;
    int range_ = 0;
    int focused_ = 0;
    int topItem_ = 0;
};
