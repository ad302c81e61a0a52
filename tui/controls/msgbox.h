// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "tui/core/geometry.h"

class TProgram;

// Message box kinds (low byte) and buttons (high byte).
enum : uint16_t {
    mfWarning = 0x0000,
    mfError = 0x0001,
    mfInformation = 0x0002,
    mfConfirmation = 0x0003,
    mfYesButton = 0x0100,
    mfNoButton = 0x0200,
    mfOKButton = 0x0400,
    mfCancelButton = 0x0800,
    // "Nein", not the first button, answers Enter: for questions whose "Ja"
    // loses something.
    mfDefaultNo = 0x1000,
    mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
    mfOKCancel = mfOKButton | mfCancelButton,
};

// Shows a modal box with a German title ("Warnung", "Fehler", "Information",
// "Bestätigung") and buttons ("~J~a", "~N~ein", "O~K~", "Abbrechen"); the
// UTF-8 text is wrapped to the box. Returns cmYes, cmNo, cmOK or cmCancel
// (Esc and the close icon give cmCancel).
uint16_t MessageBox(TProgram& program, std::string_view text, uint16_t options);
// The text area of the largest box MessageBox() makes on a desktop of this
// size (cells x rows), and the rows a text takes there, wrapped at blanks as
// the box wraps it: for callers that must fit a text into a box.
TPoint MessageTextRoom(TPoint desktop);
int MessageTextRows(std::string_view text, int width);
uint16_t MessageBoxRect(TProgram& program, const TRect& bounds, std::string_view text,
                        uint16_t options);
