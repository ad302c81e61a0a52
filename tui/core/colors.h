// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "tui/core/cell.h"

// The classic look. Every view takes its colours from here, by role.
// Bright backgrounds (bit 7) are allowed because the program switches the
// terminal to bright backgrounds while it runs.
namespace Colors {
// Desktop
inline constexpr TAttr DesktopBack = 0x71;
inline constexpr char32_t DesktopPattern = U'\u2591';  // light shade
// Menu bar and status line
inline constexpr TAttr MenuNormal = 0x70;
inline constexpr TAttr MenuDisabled = 0x78;
inline constexpr TAttr MenuShortcut = 0x74;
inline constexpr TAttr MenuSelected = 0x20;
inline constexpr TAttr MenuSelDisabled = 0x28;
inline constexpr TAttr MenuSelShortcut = 0x24;
// Grey dialogs
inline constexpr TAttr DialogFramePassive = 0x78;
inline constexpr TAttr DialogFrameActive = 0x7F;
inline constexpr TAttr DialogFrameIcon = 0x7A;
inline constexpr TAttr DialogBack = 0x70;
inline constexpr TAttr StaticText = 0x70;  // static text (normal)
inline constexpr TAttr LabelNormal = 0x70;
inline constexpr TAttr LabelHighlight = 0x7F;  // focused control's label; frame texts
inline constexpr TAttr LabelShortcut = 0x7E;
inline constexpr TAttr ButtonNormal = 0x20;
inline constexpr TAttr ButtonDefault = 0x2B;
inline constexpr TAttr ButtonSelected = 0x2F;
inline constexpr TAttr ButtonDisabled = 0x78;
inline constexpr TAttr ButtonShortcut = 0x2E;
inline constexpr TAttr ButtonShadow = 0x70;
inline constexpr TAttr ClusterNormal = 0x30;
inline constexpr TAttr ClusterSelected = 0x3F;
inline constexpr TAttr ClusterShortcut = 0x3E;
inline constexpr TAttr ClusterDisabled = 0x38;
inline constexpr TAttr InputNormal = 0x1F;
inline constexpr TAttr InputSelected = 0x2F;
inline constexpr TAttr InputArrows = 0x1A;
inline constexpr TAttr HistoryArrow = 0x20;
inline constexpr TAttr HistorySides = 0x72;
inline constexpr TAttr ListNormal = 0x30;
inline constexpr TAttr ListFocused = 0x2F;
inline constexpr TAttr ListSelected = 0x3E;
inline constexpr TAttr ListDivider = 0x31;
inline constexpr TAttr ScrollBar = 0x31;
inline constexpr TAttr InfoPane = 0x30;

// The sixteen colours as a VGA card shows them in text mode, by PC colour
// number (1 blue, 4 red, 6 brown, 7 light grey, 8 dark grey ...): the
// palette this look was made for. Terminals with a palette of their own
// (xterm's light grey is #E5E5E5, under which bright white frame titles
// fade away) are given these where they have colours enough.
struct TRgb {
    uint8_t R, G, B;
};
inline constexpr TRgb VgaPalette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Text and hot-key colour of a menu title, menu item or status line entry.
struct TMenuColors {
    TAttr Normal;
    TAttr Hot;
};
constexpr TMenuColors MenuColors(bool selected, bool enabled) {
    if (selected)
        return enabled ? TMenuColors{MenuSelected, MenuSelShortcut}
                       : TMenuColors{MenuSelDisabled, MenuSelDisabled};
    return enabled ? TMenuColors{MenuNormal, MenuShortcut}
                   : TMenuColors{MenuDisabled, MenuDisabled};
}
}  // namespace Colors
