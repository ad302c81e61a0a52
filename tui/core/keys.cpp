// SPDX-License-Identifier: MIT
#include "tui/core/keys.h"

namespace {
// Scan codes of A..Z and of 1..9, 0 on the PC keyboard.
constexpr uint8_t kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                     0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                     0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// Alt+1 .. Alt+9 are 0x78 .. 0x80, Alt+0 is 0x81.
constexpr uint8_t kAltDigitBase = 0x78;
}  // namespace

uint16_t GetAltCode(char32_t ch) {
    // Folding to upper case first lets the table's 26 entries, which start at A, serve both cases:
    // 'a' and 'A' both give 0x1E00.
    if (ch >= 'a' && ch <= 'z')
        ch -= 'a' - 'A';
    if (ch >= 'A' && ch <= 'Z')
        return static_cast<uint16_t>(kLetterScan[ch - 'A'] << 8);
    // '1' gives 0x7800 and '9' gives 0x8000; '0' comes after '9' with 0x8100, so it needs its own
    // branch.
    if (ch >= '1' && ch <= '9')
        return static_cast<uint16_t>((kAltDigitBase + (ch - '1')) << 8);
    if (ch == '0')
        return static_cast<uint16_t>((kAltDigitBase + 9) << 8);
    return 0;
}

char GetAltChar(uint16_t keyCode) {
    // Alt codes keep the low byte zero. Without this test a code such as 0x1E61 would pass for
    // Alt+A, as its scan byte matches.
    if ((keyCode & 0xFF) != 0)
        return 0;
    const uint8_t scan = static_cast<uint8_t>(keyCode >> 8);
    for (int i = 0; i < 26; ++i)
        if (kLetterScan[i] == scan)
            return static_cast<char>('A' + i);
    if (scan >= kAltDigitBase && scan < kAltDigitBase + 9)
        return static_cast<char>('1' + (scan - kAltDigitBase));
    if (scan == kAltDigitBase + 9)
        return '0';
    return 0;
}

uint16_t GetCtrlCode(char32_t ch) {
    if (ch >= 'a' && ch <= 'z')
        ch -= 'a' - 'A';
    // Letters give 1 to 26, so the 0 for other characters cannot be mistaken for a control code.
    if (ch >= 'A' && ch <= 'Z')
        return static_cast<uint16_t>(ch - 'A' + 1);
    return 0;
}
