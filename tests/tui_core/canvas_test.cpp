// SPDX-License-Identifier: MIT
#include "tui/core/canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Checks that a canvas draws only inside its own rectangle and its parents', and that no byte or
// code point reaches the screen as a control character. The tests draw into a small screen buffer
// and read its cells back, with this helper telling C0, DEL and C1 codes from glyphs. They also
// pin down the returned widths, which count cells and not bytes.
bool IsControl(char32_t ch) {
    return ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0);
}

TEST(Canvas, SubCanvasClipsToBothRectangles) {
    TScreenBuffer screen(10, 5);
    TCanvas root(screen, {0, 0}, {0, 0, 10, 5});
    // A child reaching past its parent: only the overlap may change.
    TCanvas parent = root.Sub({2, 1, 6, 4});
    // Coordinates are relative to the parent, so the child starts at screen cell (4, 2). The
    // parent ends before column 6 and row 4, which leaves 2 by 2 cells to fill.
    TCanvas child = parent.Sub({2, 1, 10, 10});
    child.Fill({-5, -5, 20, 20}, U'#', 0x1F);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 4 && x < 6 && y >= 2 && y < 4;
            EXPECT_EQ(screen.At(x, y).Ch, inside ? U'#' : U' ') << x << "," << y;
        }
    }
    child.Put(-1, 0, U'X', 0x07);  // left of the child, inside the parent
    EXPECT_EQ(screen.At(3, 2).Ch, U' ');
}

TEST(Canvas, DrawingOffTheScreenIsHarmless) {
    TScreenBuffer screen(3, 2);
    // The origin is off the screen too: cell (2, 1) of the canvas is (0, 0) on the screen.
    TCanvas canvas(screen, {-2, -1}, {-100, -100, 100, 100});
    canvas.Fill({0, 0, 50, 50}, U'x', 0x07);
    canvas.Text(-10, 5, "abcdefghijklmnopqrstuvwxyz", 0x07);
    canvas.Shade({0, 0, 50, 50}, 0x08);
    EXPECT_EQ(screen.At(0, 0).Ch, U'x');
    EXPECT_EQ(screen.At(2, 1).Attr, 0x08);

    TScreenBuffer none(0, 0);
    TCanvas empty(none, {0, 0}, {0, 0, 10, 10});
    empty.Fill({0, 0, 10, 10}, U'x', 0x07);
    // The result is the width of the text, even where not one cell could be drawn.
    EXPECT_EQ(empty.Text(0, 0, "abc", 0x07), 3);
}

TEST(Canvas, EveryCp437ByteShowsAsAGlyph) {
    TScreenBuffer screen(256, 1);
    TCanvas canvas(screen, {0, 0}, {0, 0, 256, 1});
    // Filled byte by byte, since a literal handed over as a C string would end at byte 0.
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(canvas.Cp437(0, 0, all, 0x70), 256);
    for (int b = 0; b < 256; ++b) EXPECT_FALSE(IsControl(screen.At(b, 0).Ch)) << "byte " << b;
    EXPECT_EQ(screen.At('A', 0).Ch, U'A');
    EXPECT_EQ(screen.At(0x84, 0).Ch, U'ä');
    EXPECT_EQ(screen.At(0xC4, 0).Ch, U'─');
}

TEST(Canvas, TextTakesOneCellPerCodePointAndNeverAControl) {
    TScreenBuffer screen(20, 1);
    TCanvas canvas(screen, {0, 0}, {0, 0, 20, 1});
    EXPECT_EQ(canvas.Text(0, 0, "Bestätigung", 0x70), 11);
    EXPECT_EQ(screen.At(4, 0).Ch, U'ä');
    // The ä takes two bytes but one cell, so the t follows directly at 5.
    EXPECT_EQ(screen.At(5, 0).Ch, U't');

    screen.Fill(TCell{});
    // Holds an escape sequence, line ends, DEL, a byte that is never valid in UTF-8 and a lead
    // byte with nothing after it.
    const std::string hostile = "a\x1b[2Jb\r\n\x7f\xff\xc3";
    const int used = canvas.Text(0, 0, hostile, 0x70);
    for (int x = 0; x < used; ++x) EXPECT_FALSE(IsControl(screen.At(x, 0).Ch)) << x;

    screen.Fill(TCell{});
    EXPECT_EQ(canvas.Text(0, 0, "abcdef", 0x70, 3), 3);
    EXPECT_EQ(screen.At(3, 0).Ch, U' ');
}

TEST(Canvas, HotTextSwitchesAttributeAtTildes) {
    TScreenBuffer screen(10, 1);
    TCanvas canvas(screen, {0, 0}, {0, 0, 10, 1});
    // The tildes take no cell: O, K, a and y fill 1 to 4, and 5 stays blank.
    EXPECT_EQ(canvas.HotText(1, 0, "O~K~ay", 0x20, 0x2E), 4);
    EXPECT_EQ(screen.At(1, 0), (TCell{U'O', 0x20}));
    EXPECT_EQ(screen.At(2, 0), (TCell{U'K', 0x2E}));
    EXPECT_EQ(screen.At(3, 0), (TCell{U'a', 0x20}));
    EXPECT_EQ(screen.At(5, 0).Ch, U' ');
}

TEST(Canvas, HotKeysAndLengths) {
    // The key comes back in upper case, umlauts included, and is 0 without a closed pair of
    // tildes. A lone tilde still does not count towards the length.
    struct Case {
        const char* Text;
        char32_t Key;
        int Length;
    } cases[] = {
        {"~J~a", U'J', 2},           {"O~K~", U'K', 2},
        {"Ü~b~er ZUX...", U'B', 11}, {"Alles au~s~", U'S', 9},
        {"Ö~f~fnen", U'F', 6},       {"Pr~ü~fen", U'Ü', 6},
        {"Abbrechen", 0, 9},         {"", 0, 0},
        {"trailing~", 0, 8},         {"~Alt-X~ Beenden", U'A', 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HotKeyOf(c.Text), c.Key) << c.Text;
        EXPECT_EQ(HotTextLength(c.Text), c.Length) << c.Text;
    }
}
}  // namespace
