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

bool Shows(const THeadlessTerminal& t, const std::string& text) {
    for (const std::string& row : Rows(t))
        if (row.find(text) != std::string::npos)
            return true;
    return false;
}

// Row and column (in cells) where a text starts, or (-1, -1).
TPoint Find(const THeadlessTerminal& t, const std::string& text) {
    for (int y = 0; y < t.Shown().Height(); ++y)
        for (int x = 0; x < t.Shown().Width(); ++x)
            if (t.Text(x, y, static_cast<int>(text.size())).rfind(text, 0) == 0)
                return {x, y};
    return {-1, -1};
}

TEST(MessageBox, TitlesAndButtons) {
    struct Case {
        uint16_t options;
        const char* title;
        std::vector<std::string> buttons;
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
        term.onEmpty = [&](THeadlessTerminal& t) {
            EXPECT_TRUE(Shows(t, std::string(" ") + c.title + " ")) << c.title;
            EXPECT_TRUE(Shows(t, "Etwas ist passiert.")) << c.title;
            for (const std::string& b : c.buttons) at.push_back(Find(t, b));
            t.PushKey(kbEsc);
        };
        EXPECT_EQ(MessageBox(app, "Etwas ist passiert.", c.options), cmCancel);
        // Side by side in one row, left to right in the order Ja, Nein, OK, Abbrechen.
        ASSERT_EQ(at.size(), c.buttons.size());
        for (size_t i = 0; i < at.size(); ++i) {
            EXPECT_GE(at[i].x, 0) << c.buttons[i];
            EXPECT_EQ(at[i].y, at[0].y);
            if (i > 0) {
                EXPECT_GT(at[i].x, at[i - 1].x);
            }
        }
        EXPECT_TRUE(app.Desktop()->Children().empty());
    }
}

TEST(MessageBox, AnswersByKeyMouseAndCloseIcon) {
    const uint16_t yesNo = mfConfirmation | mfYesButton | mfNoButton;
    struct Case {
        const char* name;
        uint16_t options;
        std::function<void(THeadlessTerminal&)> answer;
        uint16_t result;
    } cases[] = {
        {"J", yesNo, [](THeadlessTerminal& t) { t.PushChar(U'j'); }, cmYes},
        {"Alt+N", yesNo, [](THeadlessTerminal& t) { t.PushAlt('N'); }, cmNo},
        {"Enter", yesNo, [](THeadlessTerminal& t) { t.PushKey(kbEnter); }, cmYes},
        {"Tab Enter", yesNo,
         [](THeadlessTerminal& t) {
             t.PushKey(kbTab);
             t.PushKey(kbEnter);
         },
         cmNo},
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
        term.onEmpty = [&](THeadlessTerminal& t) {
            t.onEmpty = nullptr;
            c.answer(t);
        };
        EXPECT_EQ(MessageBox(app, "Frage?", c.options), c.result) << c.name;
        EXPECT_TRUE(app.commands.empty()) << c.name;
    }
}

TEST(MessageBox, BoundsDefaultGivenAndWidenedForLongTexts) {
    struct Case {
        const char* name;
        bool explicitBounds;
        std::string text;
        bool allShown;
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
        term.onEmpty = [&](THeadlessTerminal& t) {
            corner = Find(t, "╔");
            ok = Find(t, "OK");
            for (int y = 0; y < 25; ++y)
                for (int x = 0; x < 80; ++x)
                    if (t.CellAt(x, y).ch == U'╝')
                        farCorner = {x, y};
            for (const std::string& row : Rows(t)) shown += row;
            t.PushKey(kbEsc);
        };
        if (c.explicitBounds) {
            MessageBoxRect(app, {10, 7, 70, 17}, c.text, mfError | mfOKButton);
        } else {
            MessageBox(app, c.text, mfError | mfOKButton);
        }
        const TPoint size = farCorner - corner + TPoint{1, 1};
        if (c.explicitBounds) {
            EXPECT_EQ(corner, (TPoint{10, 8})) << c.name;  // desktop row 7
            EXPECT_EQ(size, (TPoint{60, 10})) << c.name;
        } else {
            EXPECT_GE(size.x, 40) << c.name;
            EXPECT_GE(size.y, 9) << c.name;
            // Centred on the desktop (rows 1 to 23).
            EXPECT_LE(std::abs((corner.x) - (80 - farCorner.x - 1)), 1) << c.name;
            EXPECT_LE(std::abs((corner.y - 1) - (23 - farCorner.y)), 1) << c.name;
        }
        // The box stays on the desktop with its button in the last rows.
        EXPECT_GE(corner.y, 1) << c.name;
        EXPECT_LE(farCorner.y, 23) << c.name;
        EXPECT_EQ(ok.y, farCorner.y - 2) << c.name;
        // All of the text is on the screen, unless there is more than fits.
        size_t xs = 0;
        for (char ch : shown) xs += ch == 'X';
        if (c.allShown) {
            EXPECT_EQ(xs, static_cast<size_t>(std::count(c.text.begin(), c.text.end(), 'X')))
                << c.name;
        }
        if (c.text.find("existiert") != std::string::npos) {
            EXPECT_NE(shown.find("existiert nicht!"), std::string::npos) << c.name;
        }
    }
}
}  // namespace
