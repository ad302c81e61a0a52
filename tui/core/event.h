// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "tui/core/geometry.h"

enum : uint16_t {
    evNothing = 0x0000,
    evMouseDown = 0x0001,
    evMouseUp = 0x0002,
    evMouseMove = 0x0004,
    evMouseAuto = 0x0008,
    evMouseWheel = 0x0020,
    evKeyDown = 0x0010,
    evCommand = 0x0100,
    evBroadcast = 0x0200,
    // The terminal changed its size; the program asks the display for the new one.
    evResize = 0x0400,
    // One character of pasted text (keyDown.charCode, never a control
    // character). Routed like a key to the focused view; only an input line
    // takes it, so a paste never presses a button or moves the focus.
    evPaste = 0x0800,

    evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel,
    evKeyboard = evKeyDown | evPaste,
    evMessage = evCommand | evBroadcast,
};

// Mouse buttons (TMouseEvent::buttons) and wheel directions.
enum : uint8_t {
    mbLeftButton = 0x01,
    mbRightButton = 0x02,
    mbMiddleButton = 0x04,
    mwUp = 0x10,
    mwDown = 0x20,
};

struct TKeyEvent {
    uint16_t KeyCode = 0;
    char32_t CharCode = 0;  // Unicode code point of a typed character, else 0
    uint8_t Modifiers = 0;
};

struct TMouseEvent {
    TPoint Where;  // screen coordinates
    uint8_t Buttons = 0;
    uint8_t Modifiers = 0;
    bool DoubleClick = false;
};

struct TMessageEvent {
    uint16_t Command = 0;
    void* InfoPtr = nullptr;
};

struct TEvent {
    uint16_t What = evNothing;
    TKeyEvent KeyDown;
    TMouseEvent Mouse;
    TMessageEvent Message;

    static TEvent Key(uint16_t keyCode, char32_t ch = 0, uint8_t modifiers = 0) {
        TEvent e;
        e.What = evKeyDown;
        e.KeyDown = {keyCode, ch, modifiers};
        return e;
    }
    static TEvent Paste(char32_t ch) {
        TEvent e;
        e.What = evPaste;
        e.KeyDown.CharCode = ch;
        return e;
    }
    static TEvent Command(uint16_t command, void* info = nullptr) {
        TEvent e;
        e.What = evCommand;
        e.Message = {command, info};
        return e;
    }
    static TEvent Broadcast(uint16_t command, void* info = nullptr) {
        TEvent e;
        e.What = evBroadcast;
        e.Message = {command, info};
        return e;
    }
    static TEvent MouseAt(uint16_t what, TPoint where, uint8_t buttons, bool doubleClick = false) {
        TEvent e;
        e.What = what;
        e.Mouse = {where, buttons, 0, doubleClick};
        return e;
    }
};
