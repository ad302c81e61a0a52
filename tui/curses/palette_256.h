// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "tui/core/colors.h"

// The 256-colour palette of xterm, which tmux, screen, VTE, konsole and the
// others with 256 colours share: 16 themable colours, then a 6 x 6 x 6 cube
// and 24 greys that nobody themes. The program's colours are drawn there in
// their VGA shades, so they look the same in every terminal theme. All of it
// is worked out by the compiler: nothing of it is computed at start.

// The colour of an entry from 16 to 255.
constexpr Colors::TRgb Rgb256(int index) {
    // The levels of xterm's colour cube (256colres.pl) and its grey ramp.
    constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};
    if (index >= 232) {
        const auto v = static_cast<uint8_t>(8 + 10 * (index - 232));
        return {v, v, v};
    }
    const int i = index - 16;
    return {static_cast<uint8_t>(kCubeLevels[i / 36]), static_cast<uint8_t>(kCubeLevels[i / 6 % 6]),
            static_cast<uint8_t>(kCubeLevels[i % 6])};
}

// The entry from 16 to 255 nearest to a colour.
constexpr int Nearest256(Colors::TRgb rgb) {
    const auto distance = [](Colors::TRgb a, Colors::TRgb b) {
        const int dr = a.R - b.R, dg = a.G - b.G, db = a.B - b.B;
        return dr * dr + dg * dg + db * db;
    };
    int best = 16;
    for (int index = 17; index < 256; ++index)
        if (distance(Rgb256(index), rgb) < distance(Rgb256(best), rgb))
            best = index;
    return best;
}

// Where each of the 16 VGA colours (by PC colour number) is drawn.
constexpr std::array<int, 16> VgaIn256() {
    std::array<int, 16> out{};
    for (size_t pc = 0; pc < out.size(); ++pc) out[pc] = Nearest256(Colors::VgaPalette[pc]);
    // Dark grey one step darker than the nearest (#4E4E4E, not #585858):
    // the cube's light grey (#A8A8A8) is a shade darker than VGA's, and
    // disabled texts on it would fall just short of 3:1.
    out[8] = 239;
    return out;
}
