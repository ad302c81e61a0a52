// SPDX-License-Identifier: MIT
// Every colour pair the framework draws, measured (WCAG 2 contrast ratio)
// on the stock palettes of the terminals users have.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "tui/core/colors.h"
#include "tui/curses/palette_256.h"

namespace {

using Colors::TRgb;

double Linear(uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(TRgb c) {
    return 0.2126 * Linear(c.R) + 0.7152 * Linear(c.G) + 0.0722 * Linear(c.B);
}

double Contrast(TRgb a, TRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A palette by PC colour number, and how the terminal shows an attribute's
// colours in it.
struct TPalette {
    std::string Name;
    std::array<TRgb, 16> Rgb;
    // With 8 colours a bright text colour is sent as bold, which xterm
    // (boldColors) and the linux console show in the bright colour; a bright
    // background falls back to its normal colour.
    bool EightColours;
};

// xterm's stock colours (its XTerm-color resources: red3, green3, yellow3,
// blue2, magenta3, cyan3, gray90, gray50, ...), by PC number.
constexpr std::array<TRgb, 16> kXterm = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xEE},
    {0x00, 0xCD, 0x00},
    {0x00, 0xCD, 0xCD},
    {0xCD, 0x00, 0x00},
    {0xCD, 0x00, 0xCD},
    {0xCD, 0xCD, 0x00},
    {0xE5, 0xE5, 0xE5},
    {0x7F, 0x7F, 0x7F},
    {0x5C, 0x5C, 0xFF},
    {0x00, 0xFF, 0x00},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0x00, 0x00},
    {0xFF, 0x00, 0xFF},
    {0xFF, 0xFF, 0x00},
    {0xFF, 0xFF, 0xFF},
}};

// The linux console's default palette (drivers/tty/vt), by PC number.
constexpr std::array<TRgb, 16> kLinux = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

std::array<TRgb, 16> Vga() {
    std::array<TRgb, 16> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = Colors::VgaPalette[i];
    return out;
}

// What the program draws with 256 colours: the VGA shades from the cube.
std::array<TRgb, 16> VgaFromTheCube() {
    std::array<TRgb, 16> out{};
    const std::array<int, 16> index = VgaIn256();
    for (size_t i = 0; i < out.size(); ++i) out[i] = Rgb256(index[i]);
    return out;
}

std::vector<TPalette> Palettes() {
    return {{"VGA", Vga(), false},
            {"xterm (TERM=xterm)", kXterm, true},
            {"xterm (TERM=xterm-256color)", VgaFromTheCube(), false},
            {"linux console", kLinux, true}};
}

double PairContrast(const TPalette& p, TAttr attr) {
    const int bg = AttrBg(attr);
    return Contrast(p.Rgb[AttrFg(attr)], p.Rgb[p.EightColours ? bg & 7 : bg]);
}

TEST(PaletteContrast, TheMeasureIsWcag) {
    const TPalette vga = Palettes()[0];
    const TPalette xterm = Palettes()[1];
    EXPECT_NEAR(PairContrast(vga, 0x0F), 21.0, 0.01);
    EXPECT_NEAR(PairContrast(vga, 0x70), 9.04, 0.01);
    // The figures measured in the classic look: white titles on xterm's
    // light grey, yellow hot keys, white on a green button.
    EXPECT_NEAR(PairContrast(xterm, 0x7F), 1.26, 0.01);
    EXPECT_NEAR(PairContrast(xterm, 0x7E), 1.17, 0.01);
    EXPECT_NEAR(PairContrast(xterm, 0x2F), 2.16, 0.01);
}

TEST(PaletteContrast, EveryTextPairReadsAtThreeToOneOnEveryPalette) {
    for (const TPalette& p : Palettes())
        for (const Colors::TRole& role : Colors::Roles) {
            if (role.Kind != Colors::TRoleKind::Text)
                continue;
            const double ratio = PairContrast(p, role.Attr);
            EXPECT_GE(ratio, 3.0) << role.Name << " on " << p.Name << ": " << ratio << ":1";
        }
}

}  // namespace
