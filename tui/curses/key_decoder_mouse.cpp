// SPDX-License-Identifier: MIT
// Mouse reports: the X10 form (ESC [ M and three raw bytes) read here, the
// SGR form (ESC [ < b ; x ; y M/m) framed as a CSI; both end in
// DispatchMouse, which keeps the buttons held and finds double clicks.
#include <algorithm>

#include "tui/core/keys.h"
#include "tui/curses/key_decoder.h"
#include "tui/curses/key_decoder_keys.h"

using namespace KeyDecoding;

size_t TKeyDecoder::ParseX10(std::string_view s) {
    const auto b = [&](size_t k) { return static_cast<int>(static_cast<unsigned char>(s[k])); };
    // Each of the three is at least 32; a report that breaks off at a new
    // ESC is dropped up to it, one with any other control byte whole.
    for (size_t k = 3; k < 6; ++k)
        if (s[k] == kEsc)
            return k;
    if (b(3) >= 32 && b(4) >= 33 && b(5) >= 33)
        DispatchMouse(b(3) - 32, b(4) - 33, b(5) - 33, false, true);
    return 6;
}

void TKeyDecoder::DispatchMouse(int code, int x, int y, bool release, bool x10) {
    if (muted_)
        return;
    TEvent e;
    e.Mouse.Where = {std::clamp(x, 0, kMaxNumber), std::clamp(y, 0, kMaxNumber)};
    if (code & 4)
        e.Mouse.Modifiers |= kbShift;
    if (code & 8)
        e.Mouse.Modifiers |= kbAltShift;
    if (code & 16)
        e.Mouse.Modifiers |= kbCtrlShift;
    if (code < 0 || (code & 128))
        return;  // buttons 8-11 and junk
    const int button = code & 3;
    if (code & 64) {
        if (release || button > 1)
            return;  // horizontal wheel
        e.What = evMouseWheel;
        e.Mouse.Buttons = button == 0 ? mwUp : mwDown;
        Push(e);
        return;
    }
    constexpr uint8_t bits[] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
    const uint8_t bit = bits[button];
    if (code & 32) {
        buttons_ = bit == 0 ? 0 : buttons_ | bit;
        e.What = evMouseMove;
        e.Mouse.Buttons = buttons_;
        Push(e);
        return;
    }
    if (x10 && button == 3) {
        // X10 says only that a button went up, not which: all of them.
        e.What = evMouseUp;
        buttons_ = 0;
        e.Mouse.Buttons = 0;
        Push(e);
        return;
    }
    if (bit == 0)
        return;
    if (release) {
        buttons_ &= static_cast<uint8_t>(~bit);
        e.What = evMouseUp;
        e.Mouse.Buttons = buttons_;
        Push(e);
        return;
    }
    buttons_ |= bit;
    const bool dbl = !lastWasDouble_ && lastClickButton_ == bit &&
                     lastClickWhere_ == e.Mouse.Where && nowMs_ - lastClickMs_ <= kDoubleClickMs;
    lastWasDouble_ = dbl;
    lastClickButton_ = bit;
    lastClickWhere_ = e.Mouse.Where;
    lastClickMs_ = nowMs_;
    e.What = evMouseDown;
    e.Mouse.Buttons = buttons_;
    e.Mouse.DoubleClick = dbl;
    Push(e);
}
