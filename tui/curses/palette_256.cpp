// SPDX-License-Identifier: MIT
#include "tui/curses/palette_256.h"

namespace {

// The levels of xterm's colour cube (256colres.pl) and its grey ramp.
constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};

}  // namespace

Colors::TRgb Rgb256(int index) {
    if (index >= 232) {
        const auto v = static_cast<uint8_t>(8 + 10 * (index - 232));
        return {v, v, v};
    }
    const int i = index - 16;
    return {static_cast<uint8_t>(kCubeLevels[i / 36]), static_cast<uint8_t>(kCubeLevels[i / 6 % 6]),
            static_cast<uint8_t>(kCubeLevels[i % 6])};
}

namespace {

int Distance(Colors::TRgb a, Colors::TRgb b) {
    const int dr = a.R - b.R, dg = a.G - b.G, db = a.B - b.B;
    return dr * dr + dg * dg + db * db;
}

}  // namespace

int Nearest256(Colors::TRgb rgb) {
    int best = 16;
    for (int index = 17; index < 256; ++index)
        if (Distance(Rgb256(index), rgb) < Distance(Rgb256(best), rgb))
            best = index;
    return best;
}

std::array<int, 16> VgaIn256() {
    std::array<int, 16> out{};
    for (size_t pc = 0; pc < out.size(); ++pc) out[pc] = Nearest256(Colors::VgaPalette[pc]);
    // Dark grey one step darker than the nearest (#4E4E4E, not #585858):
    // the cube's light grey (#A8A8A8) is a shade darker than VGA's, and
    // disabled texts on it would fall just short of 3:1.
    out[8] = 239;
    return out;
}
