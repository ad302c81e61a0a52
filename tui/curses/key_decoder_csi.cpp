// SPDX-License-Identifier: MIT
// CSI (ESC [): cursor, editing and function keys in the xterm, VT220, rxvt
// and linux console forms, the bracketed paste's start, and the framing of
// the mouse reports (read in key_decoder_mouse.cpp).
#include "tui/core/keys.h"
#include "tui/curses/key_decoder.h"
#include "tui/curses/key_decoder_keys.h"

using namespace KeyDecoding;

size_t TKeyDecoder::ParseCsi(std::string_view s, bool flush, uint8_t mods) {
    if (s.size() == 2)
        return AltIntroducer(s, flush, mods);
    if (s[2] == '[') {
        // linux console: F1-F5 are ESC [ [ A .. ESC [ [ E.
        if (s.size() < 4)
            return flush ? GiveUp(false) : 0;
        if (s[3] >= 'A' && s[3] <= 'E')
            EmitNamed(nkF1 + (s[3] - 'A'), mods);
        return 4;
    }
    if (s[2] == 'M') {
        if (s.size() < 6)
            return flush ? GiveUp(false) : 0;
        return ParseX10(s);
    }
    size_t i = 2;
    while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3F) ++i;
    const size_t paramsEnd = i;
    // rxvt ends Shift+Ins etc. with '$' (ESC [ 2 $), which is an intermediate
    // byte by the standard; a reply to a query would start with '?'.
    const bool rxvtShift = i < s.size() && s[i] == '$' && s[2] >= '0' && s[2] <= '9';
    if (!rxvtShift)
        while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) ++i;
    if (i == s.size())
        return Unfinished(i, flush);
    const auto final = static_cast<unsigned char>(s[i]);
    if (!rxvtShift && (final < 0x40 || final > 0x7E))
        return Broken(s, i);
    std::string_view params = s.substr(2, paramsEnd - 2);
    char prefix = 0;
    if (!params.empty() && params[0] >= '<' && params[0] <= '?') {
        prefix = params[0];
        params.remove_prefix(1);
    }
    if (rxvtShift || i == paramsEnd)
        DispatchCsi(prefix, params, static_cast<char>(final), mods);
    return i + 1;
}

size_t TKeyDecoder::Broken(std::string_view s, size_t at) {
    // A garbled report (ESC [ < 0 ; - 1 ; - 1 M from a flaky line) goes
    // whole, through its final byte: its tail typed as keys could press
    // anything ("M" saves and quits in a menu). A new ESC starts afresh.
    if (s[at] != kEsc)
        skip_ = TSkip::Csi;
    return at;
}

size_t TKeyDecoder::Unfinished(size_t len, bool flush) {
    if (len > kMaxCsi) {
        skip_ = TSkip::Csi;
        return len;
    }
    return flush ? GiveUp(false) : 0;
}

void TKeyDecoder::DispatchCsi(char prefix, std::string_view params, char final, uint8_t mods) {
    const std::vector<int> nums = ParseNumbers(params);
    if (prefix == '<') {
        // SGR mouse report: ESC [ < b ; x ; y M (press, motion) or m (release),
        // 1-based coordinates.
        if ((final == 'M' || final == 'm') && nums.size() >= 3)
            DispatchMouse(nums[0], nums[1] - 1, nums[2] - 1, final == 'm', false);
        return;
    }
    if (prefix == '?' && final == 'c') {
        attributes_ = true;
        awaiting_ = false;
    }
    if (prefix != 0)
        return;  // replies to queries, never keys
    const int first = nums.empty() ? 1 : nums[0];
    if (nums.size() >= 2)
        mods |= XtermModifiers(nums[1]);
    switch (final) {
        case '~':
        case '^':    // rxvt: with Ctrl
        case '@':    // rxvt: with Ctrl+Shift
        case '$': {  // rxvt: with Shift
            if (final == '^' || final == '@')
                mods |= kbCtrlShift;
            if (final == '$' || final == '@')
                mods |= kbShift;
            if (first == 200 && final == '~') {
                // Also when it came too late: what follows is still pasted
                // text, whose line breaks must press nothing.
                paste_ = true;
                return;
            }
            const int key = TildeKey(first);
            if (key >= 0)
                EmitNamed(key, mods);
            return;
        }
        case 'Z':
            EmitKey(kbShiftTab, mods | kbShift);
            return;
        // rxvt: Shift+arrows.
        case 'a':
        case 'b':
        case 'c':
        case 'd':
            if (nums.empty())
                EmitNamed(kRxvtArrows[final - 'a'], mods | kbShift);
            return;
        default:
            break;
    }
    // ESC [ A, ESC [ 1 ; 3 A and the like. A first number other than 1
    // makes it something else (a cursor position report ends in R).
    // Any other letter is focus in/out (I, O), the keypad centre (E, G) or
    // something else this program has no use for.
    if (first != 1)
        return;
    if (const int key = LetterKey(final); key >= 0)
        EmitNamed(key, mods);
}
