#include "tui/controls/menu_item.h"

TMenuItem TMenuItem::Command(std::string text, uint16_t command, uint16_t keyCode,
                             std::string keyText, uint16_t helpCtx) {
    TMenuItem item;
    item.text = std::move(text);
    item.keyText = std::move(keyText);
    item.keyCode = keyCode;
    item.command = command;
    item.helpCtx = helpCtx;
    return item;
}

TMenuItem TMenuItem::SubMenu(std::string text, std::vector<TMenuItem> items, uint16_t helpCtx) {
    TMenuItem item;
    item.text = std::move(text);
    item.subMenu = std::move(items);
    item.helpCtx = helpCtx;
    return item;
}

TMenuItem TMenuItem::Line() {
    TMenuItem item;
    item.separator = true;
    return item;
}
