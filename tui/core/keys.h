// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Key codes in the classic PC form: scan code in the high byte, character in
// the low byte. Special keys carry charCode 0 in TKeyEvent; a printable
// character carries its Unicode code point in charCode and, for ASCII, the
// character itself as keyCode (0 otherwise).
enum : uint16_t {
    kbNoKey = 0x0000,
    kbEsc = 0x011B,
    kbBack = 0x0E08,
    kbTab = 0x0F09,
    kbShiftTab = 0x0F00,
    kbEnter = 0x1C0D,
    kbSpace = 0x0020,
    kbHome = 0x4700,
    kbUp = 0x4800,
    kbPgUp = 0x4900,
    kbLeft = 0x4B00,
    kbRight = 0x4D00,
    kbEnd = 0x4F00,
    kbDown = 0x5000,
    kbPgDn = 0x5100,
    kbIns = 0x5200,
    kbDel = 0x5300,
    kbF1 = 0x3B00,
    kbF2 = 0x3C00,
    kbF3 = 0x3D00,
    kbF4 = 0x3E00,
    kbF5 = 0x3F00,
    kbF6 = 0x4000,
    kbF7 = 0x4100,
    kbF8 = 0x4200,
    kbF9 = 0x4300,
    kbF10 = 0x4400,
    kbAltF4 = 0x6B00,
    kbAltX = 0x2D00,
    kbCtrlLeft = 0x7300,
    kbCtrlRight = 0x7400,
    kbCtrlHome = 0x7700,
    kbCtrlEnd = 0x7500,
    kbShiftIns = 0x0500,
    kbShiftDel = 0x0700,
};

// Modifier bits of TKeyEvent::modifiers and TMouseEvent::modifiers.
enum : uint8_t {
    kbShift = 0x01,
    kbCtrlShift = 0x04,
    kbAltShift = 0x08,
};

// Alt+letter and Alt+digit codes. Letters are case-insensitive; returns 0
// for anything else.
uint16_t GetAltCode(char32_t ch);
// The letter or digit (upper case) of an Alt code, or 0.
char GetAltChar(uint16_t keyCode);
// The control-key code of a letter: Ctrl+A = 0x0001 ... Ctrl+Z = 0x001A.
uint16_t GetCtrlCode(char32_t ch);
