// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "tui/core/cell.h"

// The classic look. Every view takes its colours from here, by role, and
// this table is the one place that says which colour a role is: the PC
// colour number of its text (low nibble) and background (high nibble).
//
// The look was made for the VGA palette below, and each pair of text and
// background keeps a contrast of at least 3:1 (WCAG 2) on it and on the
// stock palettes of the terminals: xterm with 8 colours (its light grey is
// #E5E5E5, its green #00CD00, too light for white text), xterm with 256
// (the VGA shades from its fixed cube), the linux console. Where the
// classic colour fell short, the nearest that reaches it took its place:
// black frame titles and blue highlighted labels for white, red hot keys on
// grey for yellow (as the menus have them), blue on the green and cyan
// controls for white and yellow, light grey shadows for dark grey. A
// focused button or cluster item keeps the colours of its text and hot key
// and changes its face instead (cyan for a button, green for an item), so
// the letter to press looks the same everywhere.
// tests/tui_term/palette_contrast_test.cpp measures every pair.
//
// Bright backgrounds (bit 7) are allowed because the program switches the
// terminal to bright backgrounds while it runs; a terminal with 8 colours
// shows the normal colour instead.
//
// Kinds: Text roles carry letters (or symbols that must be seen: the close
// icon, the scroll arrows); Shape roles draw only a pattern or the half
// blocks beside a button, whose edge against the background is all that
// shows.
#define ZUX_COLOR_ROLES(ROLE)                                                      \
    /* Desktop */                                                                  \
    ROLE(DesktopBack, 0x71, Shape)                                                 \
    /* Menu bar, menu boxes and status line */                                     \
    ROLE(MenuNormal, 0x70, Text)                                                   \
    ROLE(MenuDisabled, 0x78, Text)                                                 \
    ROLE(MenuShortcut, 0x74, Text)                                                 \
    ROLE(MenuSelected, 0x20, Text)                                                 \
    ROLE(MenuSelDisabled, 0x87, Text)                                              \
    ROLE(MenuSelShortcut, 0x21, Text)                                              \
    /* Shadows of windows and menu boxes: the cells below keep their characters */ \
    ROLE(Shadow, 0x07, Text)                                                       \
    /* Grey dialogs */                                                             \
    ROLE(DialogFramePassive, 0x78, Text)                                           \
    ROLE(DialogFrameActive, 0x70, Text)                                            \
    ROLE(DialogFrameIcon, 0x74, Text)                                              \
    ROLE(DialogBack, 0x70, Text)                                                   \
    ROLE(StaticText, 0x70, Text)                                                   \
    ROLE(LabelNormal, 0x70, Text)                                                  \
    /* The focused control's label; frame texts */                                 \
    ROLE(LabelHighlight, 0x71, Text)                                               \
    ROLE(LabelShortcut, 0x74, Text)                                                \
    ROLE(ButtonNormal, 0x20, Text)                                                 \
    ROLE(ButtonShortcut, 0x21, Text)                                               \
    /* The button Enter presses (the focused one, else the default) has a cyan     \
       face: on green only black and blue read, and both are taken by the title    \
       and its hot letter, which must look alike on every button */                \
    ROLE(ButtonDefault, 0x30, Text)                                                \
    ROLE(ButtonSelected, 0x30, Text)                                               \
    ROLE(ButtonSelShortcut, 0x31, Text)                                            \
    ROLE(ButtonDisabled, 0x78, Text)                                               \
    ROLE(ButtonShadow, 0x70, Shape)                                                \
    ROLE(ClusterNormal, 0x30, Text)                                                \
    ROLE(ClusterShortcut, 0x31, Text)                                              \
    ROLE(ClusterSelected, 0x20, Text)                                              \
    ROLE(ClusterSelShortcut, 0x21, Text)                                           \
    ROLE(ClusterDisabled, 0x78, Text)                                              \
    ROLE(InputNormal, 0x1F, Text)                                                  \
    ROLE(InputSelected, 0x20, Text)                                                \
    ROLE(InputArrows, 0x1A, Text)                                                  \
    ROLE(HistoryArrow, 0x20, Text)                                                 \
    ROLE(HistorySides, 0x72, Shape)                                                \
    ROLE(ListNormal, 0x30, Text)                                                   \
    ROLE(ListFocused, 0x20, Text)                                                  \
    ROLE(ListSelected, 0x31, Text)                                                 \
    ROLE(ListDivider, 0x31, Text)                                                  \
    ROLE(ScrollBar, 0x31, Text)                                                    \
    ROLE(InfoPane, 0x30, Text)                                                     \
    /* Blue windows */                                                             \
    ROLE(WindowFramePassive, 0x17, Text)                                           \
    ROLE(WindowFrameActive, 0x1F, Text)                                            \
    ROLE(WindowFrameIcon, 0x1A, Text)                                              \
    ROLE(WindowBack, 0x1E, Text)

namespace Colors {

#define ZUX_COLOR_CONSTANT(name, attr, kind) inline constexpr TAttr name = attr;
ZUX_COLOR_ROLES(ZUX_COLOR_CONSTANT)
#undef ZUX_COLOR_CONSTANT

inline constexpr char32_t DesktopPattern = U'\u2591';  // light shade

enum class TRoleKind { Text, Shape };
struct TRole {
    std::string_view Name;
    TAttr Attr;
    TRoleKind Kind;
};
// Every role, for the tests that measure them.
inline constexpr TRole Roles[] = {
#define ZUX_COLOR_ENTRY(name, attr, kind) {#name, attr, TRoleKind::kind},
    ZUX_COLOR_ROLES(ZUX_COLOR_ENTRY)
#undef ZUX_COLOR_ENTRY
};

// The sixteen colours as a VGA card shows them in text mode, by PC colour
// number (1 blue, 4 red, 6 brown, 7 light grey, 8 dark grey ...): the
// palette this look was made for. Terminals with a palette of their own
// are given these where they have colours enough.
struct TRgb {
    uint8_t R, G, B;
};
inline constexpr TRgb VgaPalette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Text and hot-key colour of a menu title, menu item or status line entry,
// of a button, of a cluster item.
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
constexpr TMenuColors ButtonColors(bool usable, bool focused, bool isDefault) {
    if (!usable)
        return {ButtonDisabled, ButtonDisabled};
    if (focused)
        return {ButtonSelected, ButtonSelShortcut};
    if (isDefault)
        return {ButtonDefault, ButtonSelShortcut};
    return {ButtonNormal, ButtonShortcut};
}
constexpr TMenuColors ClusterColors(bool disabled, bool selected) {
    if (disabled)
        return {ClusterDisabled, ClusterDisabled};
    if (selected)
        return {ClusterSelected, ClusterSelShortcut};
    return {ClusterNormal, ClusterShortcut};
}
}  // namespace Colors
