// SPDX-License-Identifier: MIT
#include "tui/curses/curses_writer.h"
#include "text/display.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/utf8.h"
#include "tui/curses/palette_256.h"

// The writer without a terminal: capabilities in, bytes out.

namespace {

// xterm-256color as its terminfo entry has it.
TTerminalCaps Xterm() {
    TTerminalCaps c;
    c.Utf8 = true;
    c.Colors = 256;
    c.Cup = "\x1B[%i%p1%d;%p2%dH";
    c.Cub1 = "\b";
    c.Sgr0 = "\x1B(B\x1B[m";
    c.Setaf = "\x1B[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
    c.Setab = "\x1B[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
    c.Bold = "\x1B[1m";
    c.Rev = "\x1B[7m";
    c.Smacs = "\x1B(0";
    c.Rmacs = "\x1B(B";
    c.Civis = "\x1B[?25l";
    c.Cnorm = "\x1B[?12l\x1B[?25h";
    c.Cvvis = "\x1B[?12;25h";
    c.Rep = "%p1%c\x1B[%p2%{1}%-%db";
    c.LineSet = LineSetFromAcsc("``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", true);
    return c;
}

// One row of cells from UTF-8 text, all in one attribute.
TScreenBuffer Row(std::string_view utf8, TAttr attr = 0x07) {
    const std::u32string chars = DecodeForDisplay(utf8);
    TScreenBuffer s(static_cast<int>(chars.size()), 1);
    for (size_t x = 0; x < chars.size(); ++x) s.At(static_cast<int>(x), 0) = {chars[x], attr};
    return s;
}

struct TCase {
    const char* What;
    std::function<void(TTerminalCaps&)> Caps;
    TScreenBuffer Screen;
    std::string Bytes;  // the first frame, from the first cell on
};

TEST(CursesWriter, FirstFrames) {
    const auto none = [](TTerminalCaps&) {};
    const auto eight = [](TTerminalCaps& c) { c.Colors = 8; };
    const auto mono = [](TTerminalCaps& c) { c.Colors = 0; };
    const auto ascii = [](TTerminalCaps& c) { c.Utf8 = false; };
    const auto any = [](TTerminalCaps& c) { c.RepeatsAnyCharacter = true; };
    const auto noRep = [](TTerminalCaps& c) { c.Rep.clear(); };
    const std::string home = "\x1B[1;1H\x1B(B\x1B[m";
    const TCase cases[] = {
        {"sixteen colours, one sequence", none, Row("Aä", 0x1F), home + "\x1B[97;44mAä"},
        {"eight: bright text in bold", eight, Row("A", 0x1F), home + "\x1B[1;37;44mA"},
        {"eight: bright background dropped", eight, Row("A", 0xC0), home + "\x1B[30;41mA"},
        {"none: light background reversed", mono, Row("A", 0x70), home + "\x1B[7mA"},
        {"none: bright text bold", mono, Row("A", 0x0F), home + "\x1B[1mA"},
        {"a run repeated", none, Row("------"), home + "\x1B[37;40m-\x1B[5b"},
        {"a short run is cheaper plain", none, Row("--"), home + "\x1B[37;40m--"},
        {"a non-ASCII run repeated where any is", any, Row("░░░░░░"), home + "\x1B[37;40m░\x1B[5b"},
        {"not known to repeat any: not repeated", none, Row("░░░░"), home + "\x1B[37;40m░░░░"},
        {"not known to repeat any: ASCII repeated", none, Row("      "),
         home + "\x1B[37;40m \x1B[5b"},
        {"no repeat at all", noRep, Row("      "), home + "\x1B[37;40m      "},
        {"controls never raw", none, Row("\x1B\x07"), home + "\x1B[37;40m←•"},
        // Without UTF-8: the line set, letters spelt out, the next blank
        // giving back the column.
        {"line set", ascii, Row("═║╔"), home + "\x1B[37;40m\x1B(0qxl"},
        {"umlauts", ascii, Row("Äö ü     ß"), home + "\x1B[37;40mAeoe ue  s"},
        {"a blank between words stays", ascii, Row("Ä b  "), home + "\x1B[37;40mAe b "},
        {"blanks give the columns back", ascii, Row("│Größe  │"),
         home + "\x1B[37;40m\x1B(0x\x1B(BGroesse\x1B(0x"},
        {"a line before any blank: the word cut", ascii, Row("│Größe│ü"),
         home + "\x1B[37;40m\x1B(0x\x1B(BGroes\x1B(0x\x1B(Bu"},
        {"cut at the edge", ascii, Row("ÄÄ"), home + "\x1B[37;40mAe"},
        {"others as their letter or ?", ascii, Row("éÇ€"), home + "\x1B[37;40meC?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TTerminalCaps caps = Xterm();
        c.Caps(caps);
        TCursesWriter writer(caps);
        std::string out;
        writer.Frame(c.Screen, nullptr, c.Screen.Width(), 2, out);
        EXPECT_EQ(out, c.Bytes) << testing::PrintToString(out);
    }
}

// Without UTF-8, each line, block and shade character as a terminal can
// draw it: from the line set where its acsc (as the terminfo entries have
// it) declares the letter, otherwise in ASCII; a block is a blank of its
// colour. Nothing outside acsc goes out in the line set.
TEST(CursesWriter, LineSetOnlyAsAcscDeclares) {
    const std::string_view row = "─│╔░▒█▀■·►≥";
    const std::string home = "\x1B[1;1H\x1B(B\x1B[m\x1B[37;40m";
    const struct {
        const char* Term;
        std::string_view Acsc;
        std::string Smacs, Rmacs;
        std::string Bytes;
    } cases[] = {
        {"xterm", "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x1B(0", "\x1B(B",
         home + "\x1B(0qxlaa\x1B[47m\x1B(B  \x1B[40m\x1B(0~~\x1B(B>\x1B(0z"},
        {"vt100", "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x0E", "\x0F",
         home + "\x0Eqxlaa\x1B[47m\x0F  \x1B[40m\x0E~~\x0F>\x0Ez"},
        {"linux", "++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x0E",
         "\x0F", home + "\x0Eqxlaa\x1B[47m\x0F  \x1B[40m\x0E~~+z"},
        {"screen", "++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x0E",
         "\x0F", home + "\x0Eqxlaa\x1B[47m\x0F  \x1B[40m\x0E~~+z"},
        {"no acsc", "", "", "", home + "-|+:#\x1B[47m  \x1B[40m#o>>"},
        {"acsc without smacs", "qqxxllaa", "", "", home + "qxlaa\x1B[47m  \x1B[40m#o>>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Term);
        TTerminalCaps caps = Xterm();
        caps.Utf8 = false;
        caps.Smacs = c.Smacs;
        caps.Rmacs = c.Rmacs;
        caps.LineSet = LineSetFromAcsc(c.Acsc, !c.Smacs.empty());
        TCursesWriter writer(caps);
        std::string out;
        const TScreenBuffer screen = Row(row);
        writer.Frame(screen, nullptr, screen.Width(), 2, out);
        EXPECT_EQ(out, c.Bytes) << testing::PrintToString(out);
    }
}

// What goes out in xterm's line-drawing set (between ESC ( 0 and ESC ( B).
std::string SentAsLines(std::string_view out) {
    std::string lines;
    bool on = false;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out.substr(i).starts_with("\x1B(")) {
            on = i + 2 < out.size() && out[i + 2] == '0';
            i += 2;
        } else if (out.substr(i).starts_with("\x1B[")) {
            for (i += 2; i < out.size() && !(out[i] >= '@' && out[i] <= '~');) ++i;
        } else if (on) {
            lines.push_back(out[i]);
        }
    }
    return lines;
}

// Without UTF-8, letters after a line character leave the line set first,
// also the unchanged ones sent again on the way to a change (text under a
// shadow came out as shades and scan lines).
TEST(CursesWriter, LettersNeverGoOutInTheLineSet) {
    TTerminalCaps caps = Xterm();
    caps.Utf8 = false;
    const TScreenBuffer before = Row("─Hardware-IRQ");
    TScreenBuffer after = before;
    after.At(0, 0).Ch = U'│';
    after.At(3, 0).Attr = 0x07;
    after.At(3, 0).Ch = U'R';
    TCursesWriter writer(caps);
    std::string out;
    writer.Frame(before, nullptr, before.Width(), 1, out);
    EXPECT_EQ(SentAsLines(out), "q");
    out.clear();
    writer.Frame(after, &before, before.Width(), 1, out);
    EXPECT_EQ(SentAsLines(out), "x") << testing::PrintToString(out);
}

TEST(CursesWriter, TextForTheShellIsSpeltAsTheScreenSpellsIt) {
    const struct {
        std::string_view Utf8, Ascii;
    } cases[] = {
        {"ZENTROVA.INI gespeichert.\n", "ZENTROVA.INI gespeichert.\n"},
        {"Änderungen in /tmp/Über größe\n", "Aenderungen in /tmp/Ueber groesse\n"},
        {"─│╔ ░█ €\t\x1B\xFF", "-|+ :  ?\t??"},
    };
    for (const auto& c : cases) EXPECT_EQ(AsciiText(c.Utf8), c.Ascii) << c.Utf8;
}

// With 256 colours the 16 are drawn in their VGA shades from the fixed
// part of the palette: the nearest of xterm's cube and grey ramp.
TEST(CursesWriter, VgaColoursOn256ColourTerminals) {
    const struct {
        int Pc;
        const char* Name;
        int Index;  // #rrggbb of the entry
    } palette[] = {
        {0, "black", 16},            // #000000
        {1, "blue", 19},             // #0000af
        {2, "green", 34},            // #00af00
        {3, "cyan", 37},             // #00afaf
        {4, "red", 124},             // #af0000
        {5, "magenta", 127},         // #af00af
        {6, "brown", 130},           // #af5f00
        {7, "light grey", 248},      // #a8a8a8
        {8, "dark grey", 239},       // #4e4e4e, a step darker than the nearest
        {9, "light blue", 63},       // #5f5fff
        {10, "light green", 83},     // #5fff5f
        {11, "light cyan", 87},      // #5fffff
        {12, "light red", 203},      // #ff5f5f
        {13, "light magenta", 207},  // #ff5fff
        {14, "yellow", 227},         // #ffff5f
        {15, "white", 231},          // #ffffff
    };
    const std::array<int, 16> vga = VgaIn256();
    for (const auto& p : palette) EXPECT_EQ(vga[static_cast<size_t>(p.Pc)], p.Index) << p.Name;

    TTerminalCaps caps = Xterm();
    caps.VgaPalette = true;
    const struct {
        TAttr Attr;
        std::string Bytes;
    } frames[] = {
        // The frame title of a grey dialog: white on #a8a8a8, 2.3 : 1.
        {0x7F, "\x1B[38;5;231;48;5;248mA"},
        {0x1E, "\x1B[38;5;227;48;5;19mA"},
    };
    for (const auto& f : frames) {
        TCursesWriter writer(caps);
        std::string out;
        writer.Frame(Row("A", f.Attr), nullptr, 1, 2, out);
        EXPECT_EQ(out, "\x1B[1;1H\x1B(B\x1B[m" + f.Bytes) << testing::PrintToString(out);
    }
    // Fewer colours, or the terminal's own palette kept: the 16 as before.
    for (const int colors : {16, 88}) {
        caps.Colors = colors;
        TCursesWriter writer(caps);
        std::string out;
        writer.Frame(Row("A", 0x7F), nullptr, 1, 2, out);
        EXPECT_EQ(out, "\x1B[1;1H\x1B(B\x1B[m\x1B[97;47mA") << colors;
    }
}

// A check box toggled right after the clock (in the menu bar's colours)
// ticked: the blank that replaces the mark needs only its background, and
// the mark put back at once only its foreground.
TEST(CursesWriter, ABlankSendsOnlyItsBackground) {
    const auto vga = [](TTerminalCaps& c) { c.VgaPalette = true; };
    const auto sixteen = [](TTerminalCaps& c) { c.Colors = 16; };
    const auto eight = [](TTerminalCaps& c) {
        c.Colors = 8;
        c.Setaf = "\x1B[3%p1%dm";
        c.Setab = "\x1B[4%p1%dm";
    };
    const struct {
        const char* What;
        std::function<void(TTerminalCaps&)> Caps;
        std::string Blank, Mark;
    } cases[] = {
        {"256 colours, VGA shades", vga, "\x1B[48;5;37m \b", "\x1B[38;5;231mX\b"},
        {"sixteen colours", sixteen, "\x1B[46m \b", "\x1B[97mX\b"},
        {"eight colours", eight, "\x1B[46m \b", "\x1B[1;37mX\b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TTerminalCaps caps = Xterm();
        c.Caps(caps);
        TCursesWriter writer(caps);
        TScreenBuffer shown(3, 1);
        shown.At(0, 0) = {U'1', 0x70};  // the clock
        shown.At(1, 0) = {U'X', 0x3F};  // the check box's mark, the cursor on it
        shown.At(2, 0) = {U']', 0x3F};
        std::string out;
        writer.Frame(shown, nullptr, 3, 1, out);
        writer.Cursor({1, 0}, TCursorShape::Underline, 3, 1, out);
        TScreenBuffer next = shown;
        next.At(0, 0).Ch = U'2';
        writer.Frame(next, &shown, 3, 1, out);
        writer.Cursor({1, 0}, TCursorShape::Underline, 3, 1, out);
        for (const auto& [ch, bytes] : {std::pair{U' ', c.Blank}, std::pair{U'X', c.Mark}}) {
            shown = next;
            next.At(1, 0).Ch = ch;
            out.clear();
            writer.Frame(next, &shown, 3, 1, out);
            writer.Cursor({1, 0}, TCursorShape::Underline, 3, 1, out);
            EXPECT_EQ(out, bytes) << testing::PrintToString(out);
            EXPECT_LE(out.size(), 13u);
        }
    }
}

TEST(CursesWriter, UpdatesSendOnlyTheChange) {
    const TScreenBuffer before = Row("abcdefghij");
    struct {
        const char* What;
        std::function<void(TScreenBuffer&)> Change;
        std::string Bytes;
    } cases[] = {
        {"nothing", [](TScreenBuffer&) {}, ""},
        {"one cell", [](TScreenBuffer& s) { s.At(5, 0).Ch = U'X'; }, "\x1B[1;6HX"},
        {"two near cells: the one between sent again",
         [](TScreenBuffer& s) {
             s.At(2, 0).Ch = U'X';
             s.At(4, 0).Ch = U'Y';
         },
         "\x1B[1;3HXdY"},
        {"a colour", [](TScreenBuffer& s) { s.At(0, 0).Attr = 0x4E; }, "\x1B[1;1H\x1B[93;41ma"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TCursesWriter writer(Xterm());
        std::string out;
        writer.Frame(before, nullptr, 10, 1, out);
        writer.Cursor({9, 0}, TCursorShape::Hidden, 10, 1, out);
        TScreenBuffer after = before;
        c.Change(after);
        out.clear();
        writer.Frame(after, &before, 10, 1, out);
        EXPECT_EQ(out, c.Bytes) << testing::PrintToString(out);
    }
}

TEST(CursesWriter, CursorAndMargins) {
    // The bottom right cell would scroll a terminal without the late wrap.
    TTerminalCaps early = Xterm();
    early.LateWrap = false;
    TCursesWriter writer(early);
    std::string out;
    writer.Frame(Row("abc"), nullptr, 3, 1, out);
    EXPECT_EQ(out, "\x1B[1;1H\x1B(B\x1B[m\x1B[37;40mab");

    // Shapes, and the column of a cursor behind a spelt-out letter.
    const struct {
        bool Utf8;
        TCursorShape Shape;
        std::string Bytes;
    } cases[] = {
        {true, TCursorShape::Underline, "\x1B[?12l\x1B[?25h\x1B[1;3H"},
        {true, TCursorShape::Block, "\x1B[?12;25h\x1B[1;3H"},
        {true, TCursorShape::Hidden, "\x1B[?25l"},
        {false, TCursorShape::Underline, "\x1B[?12l\x1B[?25h\x1B[1;4H"},
    };
    for (const auto& c : cases) {
        TTerminalCaps caps = Xterm();
        caps.Utf8 = c.Utf8;
        TCursesWriter w(caps);
        std::string frame;
        w.Frame(Row("Üb   "), nullptr, 5, 1, frame);
        std::string cursor;
        w.Cursor({2, 0}, c.Shape, 5, 1, cursor);
        EXPECT_EQ(cursor, c.Bytes) << c.Utf8 << " " << static_cast<int>(c.Shape);
    }
}

}  // namespace
