// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tui/controls/menu_item.h"
#include "tui/core/view.h"

// The one-row menu bar. F10 (cmMenu) or Alt+hot key of a sub-menu opens it;
// arrows, Enter, Esc and the hot keys navigate; the key codes of enabled items
// become their commands from anywhere.
class TMenuBar : public TView {
  public:
    TMenuBar(const TRect& bounds, std::vector<TMenuItem> menus);
    ~TMenuBar() override;

    const std::vector<TMenuItem>& Menus() const { return menus_; }
    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;

    // The open menu (-1 while closed), for drawing and for tests.
    int OpenMenu() const { return current_; }
    // Left cell of each top-level title in the bar, and the end of the last.
    std::vector<int> TitleStarts() const;

  private:
    class TRun;
    // Runs the menu modally; returns the chosen command or 0.
    uint16_t ExecuteMenu(int openIndex, bool byMouse);
    int TitleAt(TPoint global) const;
    int TitleWithHotKey(char32_t key) const;
    // An enabled item anywhere in the menus with this key code, or nullptr.
    const TMenuItem* ItemWithKeyCode(uint16_t keyCode) const;
    std::vector<TMenuItem> menus_;
    int current_ = -1;
};
