#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
