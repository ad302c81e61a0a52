// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A menu item: a command with its key text and key code, a sub-menu, or a
// separator line. Items of a disabled command are drawn greyed and cannot be
// chosen, neither by mouse nor Enter nor their key code.
struct TMenuItem {
    std::string Text;     // with the hot key between tildes
    std::string KeyText;  // shown at the right, e.g. "Alt+X"
    uint16_t KeyCode = 0;
    uint16_t Command = 0;
    uint16_t HelpCtx = 0;
    std::vector<TMenuItem> SubMenu;  // non-empty: a sub-menu
    bool Separator = false;

    static TMenuItem CommandItem(std::string text, uint16_t command, uint16_t keyCode = 0,
                                 std::string keyText = {}, uint16_t helpCtx = 0);
    static TMenuItem SubMenuItem(std::string text, std::vector<TMenuItem> items,
                                 uint16_t helpCtx = 0);
    static TMenuItem Line();
};
