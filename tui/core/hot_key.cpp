// SPDX-License-Identifier: MIT
#include "tui/core/hot_key.h"

#include "tui/core/keys.h"

char32_t HotKeyUpper(char32_t ch) {
    if (ch >= U'a' && ch <= U'z')
        return ch - (U'a' - U'A');
    switch (ch) {
        case U'ä':
            return U'Ä';
        case U'ö':
            return U'Ö';
        case U'ü':
            return U'Ü';
        default:
            return ch;
    }
}

bool IsHotKey(const TKeyEvent& key, char32_t hot, bool plainAllowed) {
    if (hot == 0)
        return false;
    const uint16_t alt = GetAltCode(hot);
    if (alt != 0 && key.KeyCode == alt)
        return true;
    if (key.CharCode == 0)
        return false;
    // Umlauts have no PC Alt code; a terminal reports Alt+ä as the character
    // with the Alt modifier.
    if ((key.Modifiers & kbAltShift) != 0)
        return HotKeyUpper(key.CharCode) == hot;
    return plainAllowed && HotKeyUpper(key.CharCode) == hot;
}
