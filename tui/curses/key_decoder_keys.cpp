// SPDX-License-Identifier: MIT
#include "tui/curses/key_decoder_keys.h"

#include <algorithm>

#include "tui/core/keys.h"

namespace KeyDecoding {

namespace {

// The fields follow the column order of the table below. A key held with two modifiers has no
// column of its own; NamedKeyCode picks one.
struct TNamedCodes {
    uint16_t Plain, Shift, Ctrl, Alt;
};

// PC key codes of each key alone and with Shift, Ctrl or Alt. Shift leaves
// most of them unchanged (the shift state is in the modifier bits).
constexpr TNamedCodes kNamed[nkCount] = {
    {kbUp, kbUp, 0x8D00, 0x9800},         {kbDown, kbDown, 0x9100, 0xA000},
    {kbLeft, kbLeft, kbCtrlLeft, 0x9B00}, {kbRight, kbRight, kbCtrlRight, 0x9D00},
    {kbHome, kbHome, kbCtrlHome, 0x9700}, {kbEnd, kbEnd, kbCtrlEnd, 0x9F00},
    {kbPgUp, kbPgUp, 0x8400, 0x9900},     {kbPgDn, kbPgDn, 0x7600, 0xA100},
    {kbIns, kbShiftIns, 0x0400, 0xA200},  {kbDel, kbShiftDel, 0x0600, 0xA300},
    {kbF1, 0x5400, 0x5E00, 0x6800},       {kbF2, 0x5500, 0x5F00, 0x6900},
    {kbF3, 0x5600, 0x6000, 0x6A00},       {kbF4, 0x5700, 0x6100, kbAltF4},
    {kbF5, 0x5800, 0x6200, 0x6C00},       {kbF6, 0x5900, 0x6300, 0x6D00},
    {kbF7, 0x5A00, 0x6400, 0x6E00},       {kbF8, 0x5B00, 0x6500, 0x6F00},
    {kbF9, 0x5C00, 0x6600, 0x7000},       {kbF10, 0x5D00, 0x6700, 0x7100},
    {0x8500, 0x8700, 0x8900, 0x8B00},     {0x8600, 0x8800, 0x8A00, 0x8C00},
};

}  // namespace

// The key indexes the table unchecked, so the -1 that TildeKey and LetterKey give for an unknown
// key must be filtered out before it gets here.
uint16_t NamedKeyCode(int key, uint8_t mods) {
    const TNamedCodes& c = kNamed[key];
    // The order of the tests ranks the modifiers: Alt over Ctrl over Shift. Ctrl+Shift+F1 gives
    // 0x5E00, the same code as Ctrl+F1.
    if (mods & kbAltShift)
        return c.Alt;
    if (mods & kbCtrlShift)
        return c.Ctrl;
    if (mods & kbShift)
        return c.Shift;
    return c.Plain;
}

// m - 1 is a bit set of Shift 1, Alt 2, Ctrl 4, Meta 8. Meta counts as Alt.
uint8_t XtermModifiers(int m) {
    // An empty field arrives as 0; without this test m - 1 would be -1, with every bit set, and
    // all three modifiers would seem held.
    if (m < 2)
        return 0;
    // For example 6 gives 5, which is Shift and Ctrl.
    const int bits = m - 1;
    uint8_t mods = 0;
    if (bits & 1)
        mods |= kbShift;
    if (bits & (2 | 8))
        mods |= kbAltShift;
    if (bits & 4)
        mods |= kbCtrlShift;
    return mods;
}

// No text gives no numbers rather than a 0, and DispatchCsi relies on that to take a missing first
// number as 1.
std::vector<int> ParseNumbers(std::string_view params) {
    std::vector<int> nums;
    int value = 0;
    bool sub = false;
    for (const char c : params) {
        if (c == ';') {
            nums.push_back(value);
            value = 0;
            sub = false;
        } else if (c == ':') {
            sub = true;
        } else if (c >= '0' && c <= '9' && !sub) {
            // The value is at most kMaxNumber before each digit, so the product stays within
            // 1000009.
            value = std::min(value * 10 + (c - '0'), kMaxNumber);
        }
    }
    // The last field has no semicolon to close it: "1;3" gives 1 and 3, "5;" gives 5 and 0.
    if (!params.empty())
        nums.push_back(value);
    return nums;
}

int TildeKey(int n) {
    switch (n) {
        case 1:  // xterm in VT220 mode, screen, tmux
        case 7:  // rxvt
            return nkHome;
        case 2:
            return nkIns;
        case 3:
            return nkDel;
        case 4:  // linux console, screen, tmux
        case 8:  // rxvt
            return nkEnd;
        case 5:
            return nkPgUp;
        case 6:
            return nkPgDn;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            // The numbering leaves out 16 and 22, so each run has its own offset: 15 is F5, 17 is
            // F6, 23 is F11.
            return nkF1 + (n - 11);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return nkF1 + 5 + (n - 17);
        case 23:
        case 24:
            return nkF1 + 10 + (n - 23);
        default:
            return -1;
    }
}

// Lowercase letters give -1, which lets ParseSs3 go on to the rxvt arrows and the keypad.
int LetterKey(char final) {
    switch (final) {
        case 'A':
            return nkUp;
        case 'B':
            return nkDown;
        case 'C':
            return nkRight;
        case 'D':
            return nkLeft;
        case 'H':
            return nkHome;
        case 'F':
            return nkEnd;
        case 'P':
        case 'Q':
        case 'R':
        case 'S':
            return nkF1 + (final - 'P');
        default:
            return -1;
    }
}

// The character is the one right after ESC: OSC, DCS, APC, PM and SOS in this order.
bool IsStringIntroducer(char c) {
    return c == ']' || c == 'P' || c == '_' || c == '^' || c == 'X';
}

}  // namespace KeyDecoding
