#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tui/core/view.h"

// A menu item: a command with its key text and key code, a sub-menu, or a
// separator line. Items of a disabled command are drawn greyed and cannot be
// chosen, neither by mouse nor Enter nor their key code.
struct TMenuItem {
    std::string text;     // with the hot key between tildes
    std::string keyText;  // shown at the right, e.g. "Alt+X"
    uint16_t keyCode = 0;
    uint16_t command = 0;
    uint16_t helpCtx = 0;
    std::vector<TMenuItem> subMenu;  // non-empty: a sub-menu
    bool separator = false;

    static TMenuItem Command(std::string text, uint16_t command, uint16_t keyCode = 0,
                             std::string keyText = {}, uint16_t helpCtx = 0);
    static TMenuItem SubMenu(std::string text, std::vector<TMenuItem> items, uint16_t helpCtx = 0);
    static TMenuItem Line();
};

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
    // Runs the menu modally; returns the chosen command or 0.
    uint16_t ExecuteMenu(int openIndex, bool byMouse);
    int TitleAt(TPoint global) const;
    int TitleWithHotKey(char32_t key) const;
    // An enabled item anywhere in the menus with this key code, or nullptr.
    const TMenuItem* ItemWithKeyCode(uint16_t keyCode) const;
    std::vector<TMenuItem> menus_;
    int current_ = -1;
};
