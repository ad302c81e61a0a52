// SPDX-License-Identifier: MIT
#include "tui/controls/msgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/tui_core/probe.h"
#include "tui/core/keys.h"
#include "tui/headless/headless_terminal.h"

namespace {
// Everything on the screen, one string per row.
std::vector<std::string> Rows(const THeadlessTerminal& t) {
    std::vector<std::string> rows;
    for (int y = 0; y < t.Shown().Height(); ++y) rows.push_back(t.RowText(y));
    return rows;
}

// The search looks at one row at a time, so a text that is wrapped over two rows is not found.
bool Shows(const THeadlessTerminal& t, const std::string& text) {
    for (const std::string& row : Rows(t))
        if (row.find(text) != std::string::npos)
            return true;
    return false;
}

// Row and column (in cells) where a text starts, or (-1, -1).
TPoint Find(const THeadlessTerminal& t, const std::string& text) {
    // Rows are scanned from the top and each from the left, so the first match wins. The length is
    // counted in bytes and used as a number of cells: [■] has 5 bytes but fills 3 cells, so too
    // many cells are read. Comparing only the beginning makes the surplus harmless.
    for (int y = 0; y < t.Shown().Height(); ++y)
        for (int x = 0; x < t.Shown().Width(); ++x)
            if (t.Text(x, y, static_cast<int>(text.size())).rfind(text, 0) == 0)
                return {x, y};
    return {-1, -1};
}

TEST(MessageBox, TitlesAndButtons) {
    struct Case {
        uint16_t Options;
        const char* Title;
        std::vector<std::string> Buttons;
    } cases[] = {
        {mfError | mfOKButton, "Fehler", {"OK"}},
        {mfInformation | mfOKButton, "Information", {"OK"}},
        {mfConfirmation | mfYesButton | mfNoButton, "Bestätigung", {"Ja", "Nein"}},
        {mfWarning | mfYesNoCancel, "Warnung", {"Ja", "Nein", "Abbrechen"}},
        {mfWarning | mfOKCancel, "Warnung", {"OK", "Abbrechen"}},
    };
    for (const Case& c : cases) {
        THeadlessTerminal term;
        TTestProgram app(term);
        std::vector<TPoint> at;
        // MessageBox does not return until it is answered, so the screen is examined from this
        // callback, which runs when no input is left. The Esc at its end lets the call return.
        term.OnEmpty = [&](THeadlessTerminal& t) {
            EXPECT_TRUE(Shows(t, std::string(" ") + c.Title + " ")) << c.Title;
            EXPECT_TRUE(Shows(t, "Etwas ist passiert.")) << c.Title;
            // A button that is missing is stored as (-1, -1), which the check for X >= 0 below
            // reports by name.
            for (const std::string& b : c.Buttons) at.push_back(Find(t, b));
            t.PushKey(kbEsc);
        };
        // Esc gives cmCancel even for the boxes that have no Abbrechen button.
        EXPECT_EQ(MessageBox(app, "Etwas ist passiert.", c.Options), cmCancel);
        // Side by side in one row, left to right in the order Ja, Nein, OK, Abbrechen.
        ASSERT_EQ(at.size(), c.Buttons.size());
        // Equal Y values put the buttons in one row, and strictly rising X values prove their
        // order.
        for (size_t i = 0; i < at.size(); ++i) {
            EXPECT_GE(at[i].X, 0) << c.Buttons[i];
            EXPECT_EQ(at[i].Y, at[0].Y);
            if (i > 0) {
                EXPECT_GT(at[i].X, at[i - 1].X);
            }
        }
        // The box must not stay on the desktop after it has been answered.
        EXPECT_TRUE(app.Desktop()->Children().empty());
    }
}

// Each answer is pushed only once the box is on the screen, because the mouse cases look up the
// button or the close icon there to know where to click.
TEST(MessageBox, AnswersByKeyMouseAndCloseIcon) {
    const uint16_t yesNo = mfConfirmation | mfYesButton | mfNoButton;
    struct Case {
        const char* Name;
        uint16_t Options;
        std::function<void(THeadlessTerminal&)> Answer;
        uint16_t Result;
    } cases[] = {
        {"J", yesNo, [](THeadlessTerminal& t) { t.PushChar(U'j'); }, cmYes},
        {"Alt+N", yesNo, [](THeadlessTerminal& t) { t.PushAlt('N'); }, cmNo},
        {"Enter", yesNo, [](THeadlessTerminal& t) { t.PushKey(kbEnter); }, cmYes},
        {"Tab Enter", yesNo,
         [](THeadlessTerminal& t) {
             // Ja has the focus at the start, so one Tab reaches Nein, and Enter then presses the
             // focused button.
             t.PushKey(kbTab);
             t.PushKey(kbEnter);
         },
         cmNo},
        // "Nein" as the default: Enter answers it, J and Shift+Tab back to "Ja" still say yes.
        {"Enter on Nein", yesNo | mfDefaultNo, [](THeadlessTerminal& t) { t.PushKey(kbEnter); },
         cmNo},
        {"J on Nein", yesNo | mfDefaultNo, [](THeadlessTerminal& t) { t.PushChar(U'j'); }, cmYes},
        {"Shift+Tab Enter on Nein", yesNo | mfDefaultNo,
         [](THeadlessTerminal& t) {
             t.PushKey(kbShiftTab);
             t.PushKey(kbEnter);
         },
         cmYes},
        {"K", mfError | mfOKButton, [](THeadlessTerminal& t) { t.PushChar(U'k'); }, cmOK},
        {"click Nein", yesNo, [](THeadlessTerminal& t) { t.PushClick(Find(t, "Nein")); }, cmNo},
        {"close icon", mfInformation | mfOKButton,
         [](THeadlessTerminal& t) { t.PushClick(Find(t, "[■]")); }, cmCancel},
        {"Esc", mfWarning | mfYesNoCancel, [](THeadlessTerminal& t) { t.PushKey(kbEsc); },
         cmCancel},
    };
    for (const Case& c : cases) {
        THeadlessTerminal term;
        TTestProgram app(term);
        term.OnEmpty = [&](THeadlessTerminal& t) {
            t.OnEmpty = nullptr;
            c.Answer(t);
        };
        EXPECT_EQ(MessageBox(app, "Frage?", c.Options), c.Result) << c.Name;
        // The answer is the return value of the call and must not also arrive at the program as a
        // command.
        EXPECT_TRUE(app.Commands.empty()) << c.Name;
    }
}

// The long text has 253 characters and needs several rows. The huge one has 5000, more than the 80
// x 23 = 1840 cells of the desktop, so only its box is checked and not its text.
TEST(MessageBox, BoundsDefaultGivenAndWidenedForLongTexts) {
    struct Case {
        const char* Name;
        bool ExplicitBounds;
        std::string Text;
        bool AllShown;
    } cases[] = {
        {"short", false, "Kurz.", true},
        {"given", true, "Kurz.", true},
        {"long", false, "Datei " + std::string(230, 'X') + " existiert nicht!", true},
        {"huge", false, std::string(5000, 'X'), false},
    };
    for (const Case& c : cases) {
        THeadlessTerminal term;
        TTestProgram app(term);
        TPoint corner{-1, -1}, farCorner{-1, -1};
        std::string shown;
        TPoint ok{-1, -1};
        term.OnEmpty = [&](THeadlessTerminal& t) {
            corner = Find(t, "╔");
            ok = Find(t, "OK");
            // The loops do not stop at a match, so the last ╝ on the screen is kept.
            for (int y = 0; y < 25; ++y)
                for (int x = 0; x < 80; ++x)
                    if (t.CellAt(x, y).Ch == U'╝')
                        farCorner = {x, y};
            // The rows are joined for counting and searching. Frame characters still separate
            // them, so a phrase is found only if it stands unbroken in one row.
            for (const std::string& row : Rows(t)) shown += row;
            t.PushKey(kbEsc);
        };
        if (c.ExplicitBounds) {
            // These bounds are relative to the desktop, which begins on screen row 1.
            MessageBoxRect(app, {10, 7, 70, 17}, c.Text, mfError | mfOKButton);
        } else {
            MessageBox(app, c.Text, mfError | mfOKButton);
        }
        // Both corners belong to the box, hence the extra 1: columns 10 to 69 are 60 wide and rows
        // 8 to 17 are 10 high.
        const TPoint size = farCorner - corner + TPoint{1, 1};
        if (c.ExplicitBounds) {
            EXPECT_EQ(corner, (TPoint{10, 8})) << c.Name;  // desktop row 7
            EXPECT_EQ(size, (TPoint{60, 10})) << c.Name;
        } else {
            EXPECT_GE(size.X, 40) << c.Name;
            EXPECT_GE(size.Y, 9) << c.Name;
            // Centred on the desktop (rows 1 to 23).
            EXPECT_LE(std::abs((corner.X) - (80 - farCorner.X - 1)), 1) << c.Name;
            // A box of 9 rows leaves 14 of the 23 free, so it covers rows 8 to 16 with 7 above (8
            // - 1) and 7 below (23 - 16).
            EXPECT_LE(std::abs((corner.Y - 1) - (23 - farCorner.Y)), 1) << c.Name;
        }
        // The box stays on the desktop with its button in the last rows.
        EXPECT_GE(corner.Y, 1) << c.Name;
        EXPECT_LE(farCorner.Y, 23) << c.Name;
        EXPECT_EQ(ok.Y, farCorner.Y - 2) << c.Name;
        // All of the text is on the screen, unless there is more than fits.
        size_t xs = 0;
        // Each comparison adds 0 or 1. Counting finds every X however the text was wrapped.
        for (char ch : shown) xs += ch == 'X';
        if (c.AllShown) {
            EXPECT_EQ(xs, static_cast<size_t>(std::count(c.Text.begin(), c.Text.end(), 'X')))
                << c.Name;
        }
        if (c.Text.find("existiert") != std::string::npos) {
            // The words after the run of X must stay together in one row, so wrapping may not cut
            // or drop the end of the text.
            EXPECT_NE(shown.find("existiert nicht!"), std::string::npos) << c.Name;
        }
    }
}
}  // namespace
