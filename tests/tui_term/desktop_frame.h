// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "text/display.h"
#include "text/utf8.h"
#include "tui/core/cell.h"
#include "tui/core/geometry.h"

// A screen like the program's: menu bar, desktop pattern, a dialog with a
// check box, status line.
inline TScreenBuffer DesktopFrame() {
    TScreenBuffer s(80, 25);
    auto text = [&](int x, int y, std::string_view utf8, TAttr attr) {
        for (char32_t ch : DecodeForDisplay(utf8)) s.At(x++, y) = {ch, attr};
    };
    for (int y = 1; y < 24; ++y)
        for (int x = 0; x < 80; ++x) s.At(x, y) = {U'░', 0x17};
    for (int x = 0; x < 80; ++x) {
        s.At(x, 0) = {U' ', 0x70};
        s.At(x, 24) = {U' ', 0x70};
    }
    text(2, 0, "Datei  Optionen  Hilfe", 0x70);
    text(72, 0, "12:34:56", 0x70);
    text(1, 24, "F1 Hilfe  Alt+X Beenden", 0x70);
    for (int y = 5; y < 18; ++y)
        for (int x = 20; x < 60; ++x) s.At(x, y) = {U' ', 0x7F};
    text(20, 5, "╔═[■]══════════ Grafik ═════════════════╗", 0x7F);
    for (int y = 6; y < 17; ++y) {
        s.At(20, y) = {U'║', 0x7F};
        s.At(59, y) = {U'║', 0x7F};
    }
    text(20, 17, "╚══════════════════════════════════════╝", 0x7F);
    text(23, 7, " [X] VGA-Karte        ", 0x30);
    text(23, 8, " [ ] Mehrere Monitore ", 0x30);
    text(30, 14, "   OK   ", 0x2F);
    text(42, 14, " Abbruch ", 0x20);
    return s;
}

// The check box mark the tests and the benchmark toggle.
constexpr TPoint kCheckMark{25, 7};
