// SPDX-License-Identifier: MIT
// SS3 (ESC O): F1-F4, the cursor keys in application mode, and the numeric
// keypad in application mode, which keypad() (smkx) turns on in xterm.
#include "tui/core/keys.h"
#include "tui/curses/key_decoder.h"
#include "tui/curses/key_decoder_keys.h"

using namespace KeyDecoding;

size_t TKeyDecoder::ParseSs3(std::string_view s, bool flush, uint8_t mods) {
    if (s.size() == 2)
        return AltIntroducer(s, flush, mods);
    size_t i = 2;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) ++i;
    if (i == s.size())
        return Unfinished(i, flush);
    const char final = s[i];
    if (final < 0x40 || final > 0x7E)
        return Broken(s, i);
    // Old xterm put a modifier between O and the letter (ESC O 2 P = Shift+F1).
    const std::vector<int> nums = ParseNumbers(s.substr(2, i - 2));
    if (!nums.empty())
        mods |= XtermModifiers(nums.back());
    if (const int key = LetterKey(final); key >= 0) {
        EmitNamed(key, mods);
        return i + 1;
    }
    switch (final) {
        // rxvt: Ctrl+arrows.
        case 'a':
        case 'b':
        case 'c':
        case 'd':
            EmitNamed(kRxvtArrows[final - 'a'], mods | kbCtrlShift);
            break;
        // The keypad: Enter, = and * + , - . / 0-9.
        case 'M':
            EmitKey(kbEnter, mods);
            break;
        case 'X':
            EmitChar(U'=', mods);
            break;
        default:
            if (final >= 'j' && final <= 'y')
                EmitChar(U"*+,-./0123456789"[final - 'j'], mods);
            break;
    }
    return i + 1;
}
