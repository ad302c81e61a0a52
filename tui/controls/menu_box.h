// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "tui/controls/menu_item.h"
#include "tui/core/view.h"

// The drop-down box of an open menu: a frame around the items, separators
// across the box, key texts right-aligned. It only draws and hit-tests; the
// menu bar runs the keyboard and mouse while it is open.
class TMenuBox : public TView {
  public:
    // `at` is the top-left corner; `limit` the size of the area the box must
    // stay inside (it moves left to fit).
    TMenuBox(TPoint at, TPoint limit, const std::vector<TMenuItem>& items);

    // Size the items need, frame included (without the shadow).
    static TPoint BoxSize(const std::vector<TMenuItem>& items);

    int Selected() const { return sel_; }
    void Select(int item);
    // Whether an item can be chosen: a command that is enabled.
    bool Choosable(int item) const;
    // Next choosable item from `from` in direction `step` (+1/-1), wrapping;
    // -1 when there is none.
    int Next(int from, int step) const;
    // The item at a screen point, or -1.
    int ItemAt(TPoint global) const;
    // The choosable item whose hot key matches, or -1; `*found` tells
    // whether any item had that key.
    int ItemWithHotKey(char32_t key, bool* found) const;
    const std::vector<TMenuItem>& Items() const { return items_; }
    // Whether a screen point lies on the box (frame included, shadow not).
    bool InBox(TPoint global) const;

    void Draw(TCanvas& canvas) override;

  private:
    const std::vector<TMenuItem>& items_;
    TPoint box_;  // size of the box proper
    int sel_ = -1;
};
