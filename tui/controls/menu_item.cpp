// SPDX-License-Identifier: MIT
#include "tui/controls/menu_item.h"

// Builds the three kinds of menu item, each factory filling the fields of its kind and leaving the
// others at their defaults. A separator or an item with a sub-menu therefore carries command 0 and
// key code 0.
TMenuItem TMenuItem::CommandItem(std::string text, uint16_t command, uint16_t keyCode,
                                 std::string keyText, uint16_t helpCtx) {
    TMenuItem item;
    item.Text = std::move(text);
    item.KeyText = std::move(keyText);
    item.KeyCode = keyCode;
    item.Command = command;
    item.HelpCtx = helpCtx;
    return item;
}

TMenuItem TMenuItem::SubMenuItem(std::string text, std::vector<TMenuItem> items, uint16_t helpCtx) {
    TMenuItem item;
    item.Text = std::move(text);
    item.SubMenu = std::move(items);
    item.HelpCtx = helpCtx;
    return item;
}

TMenuItem TMenuItem::Line() {
    TMenuItem item;
    item.Separator = true;
    return item;
}
