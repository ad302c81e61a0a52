// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "tui/core/view.h"

// A status key: "~Alt-X~ Beenden mit Speichern" with its key code and
// command. An empty text makes an invisible key that still works. A key
// with WiderThan shows its text only on a line wider than that many columns,
// and only whole; it works on any width.
struct TStatusItem {
    std::string Text;
    uint16_t KeyCode = 0;
    uint16_t Command = 0;
    int WiderThan = 0;
};

// The help context of a window that names none: its own keys alone work
// there, not those of the desktop behind it.
inline constexpr uint16_t hcPlainWindow = 0xFFFF;

// One set of keys for a range of help contexts.
struct TStatusDef {
    uint16_t Min = 0;
    uint16_t Max = 0xFFFF;
    std::vector<TStatusItem> Items;
};

// The bottom row. Its keys (by key code or by click) become their commands;
// keys of disabled commands are drawn greyed and do nothing.
class TStatusLine : public TView {
  public:
    TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

    const std::vector<TStatusDef>& Defs() const { return defs_; }
    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;
    // A text shown in place of the keys while it is not empty; the keys keep
    // working meanwhile.
    void SetHint(std::string hint);
    const std::string& Hint() const { return hint_; }

  private:
    const TStatusDef* Current() const;
    // The items drawn at this width, each with the column it starts at.
    struct TPlaced {
        const TStatusItem* Item;
        int X;
        int Cells;
    };
    std::vector<TPlaced> Placed() const;
    // The visible item under a point of the row, or nullptr.
    const TStatusItem* ItemAt(int x) const;
    std::vector<TStatusDef> defs_;
    const TStatusItem* pressed_ = nullptr;  // held down by the mouse
    std::string hint_;
};
