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
    uint16_t keyCode = 0;
    char32_t charCode = 0;  // Unicode code point of a typed character, else 0
    uint8_t modifiers = 0;
};

struct TMouseEvent {
    TPoint where;  // screen coordinates
    uint8_t buttons = 0;
    uint8_t modifiers = 0;
    bool doubleClick = false;
};

struct TMessageEvent {
    uint16_t command = 0;
    void* infoPtr = nullptr;
};

struct TEvent {
    uint16_t what = evNothing;
    TKeyEvent keyDown;
    TMouseEvent mouse;
    TMessageEvent message;

    static TEvent Key(uint16_t keyCode, char32_t ch = 0, uint8_t modifiers = 0) {
        TEvent e;
        e.what = evKeyDown;
        e.keyDown = {keyCode, ch, modifiers};
        return e;
    }
    static TEvent Paste(char32_t ch) {
        TEvent e;
        e.what = evPaste;
        e.keyDown.charCode = ch;
        return e;
    }
    static TEvent Command(uint16_t command, void* info = nullptr) {
        TEvent e;
        e.what = evCommand;
        e.message = {command, info};
        return e;
    }
    static TEvent Broadcast(uint16_t command, void* info = nullptr) {
        TEvent e;
        e.what = evBroadcast;
        e.message = {command, info};
        return e;
    }
    static TEvent Mouse(uint16_t what, TPoint where, uint8_t buttons, bool doubleClick = false) {
        TEvent e;
        e.what = what;
        e.mouse = {where, buttons, 0, doubleClick};
        return e;
    }
};
