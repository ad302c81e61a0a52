// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "tui/core/colors.h"

// The 256-colour palette of xterm, which tmux, screen, VTE, konsole and the
// others with 256 colours share: 16 themable colours, then a 6 x 6 x 6 cube
// and 24 greys that nobody themes. The program's colours are drawn there in
// their VGA shades, so they look the same in every terminal theme.

// The colour of an entry from 16 to 255.
Colors::TRgb Rgb256(int index);
// The entry from 16 to 255 nearest to a colour.
int Nearest256(Colors::TRgb rgb);
// Where each of the 16 VGA colours (by PC colour number) is drawn.
std::array<int, 16> VgaIn256();
