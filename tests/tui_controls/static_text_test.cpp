// SPDX-License-Identifier: MIT
#include "tui/controls/static_text.h"

#include "fixture.h"
#include "tui/core/colors.h"

namespace {

using StaticTextTest = ControlsTest;

// Checks how static text is wrapped, placed and coloured in each style, and what it does with text
// that does not fit or cannot be printed. The table test puts every case at the same spot, draws
// it and compares all its cells. The other tests cover the view's bounds, a changed text and
// control characters.
TEST_F(StaticTextTest, StylesPlaceAndColourTheirLines) {
    struct Case {
        TStaticText::Style Style;
        std::string Text;
        int Width;
        std::vector<std::string> Rows;
        TAttr Attr;
    };
    using S = TStaticText::Style;
    // Centring rounds the left margin down: eins in 11 cells leaves 7, split into 3 and 4. A word
    // longer than the row, such as the 18 letters of benutzerdefinierte in 14 cells, is cut at the
    // edge.
    const std::vector<Case> cases = {
        {S::Normal, " Format: 4-stellig", 20, {" Format: 4-stellig  "}, Colors::StaticText},
        {S::Centered, "Version 2.80", 20, {"    Version 2.80    "}, Colors::StaticText},
        {S::Centered, "eins\nzwei drei", 11, {"   eins    ", " zwei drei "}, Colors::StaticText},
        {S::Frame, "┌─", 2, {"┌─"}, Colors::LabelHighlight},
        {S::Frame, "└──────┘", 8, {"└──────┘"}, Colors::LabelHighlight},
        // Wrapped at the last blank that fits; the blanks at the break vanish.
        {S::Normal,
         "Adresse  für  benutzerdefinierte COM",
         14,
         {"Adresse  für  ", "benutzerdefini", "erte COM      "},
         Colors::StaticText},
        {S::Centered, "ab cd ef", 5, {"ab cd", " ef  "}, Colors::StaticText},
        {S::Normal, "a\n\nb", 3, {"a  ", "   ", "b  "}, Colors::StaticText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const int h = static_cast<int>(c.Rows.size());
        auto* text =
            Add(std::make_unique<TStaticText>(TRect(3, 2, 3 + c.Width, 2 + h), c.Text, c.Style));
        Draw();
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(Text(3, 2 + y, c.Width), c.Rows[y]);
            for (int x = 0; x < c.Width; ++x) EXPECT_EQ(Cell(3 + x, 2 + y).Attr, c.Attr);
        }
        // Without this the old text would stay in the dialog under the next case.
        dialog_->Destroy(text);
    }
}

TEST_F(StaticTextTest, RowsBeyondTheBoundsAreNotDrawnAndTextIsNotSelectable) {
    auto* text = Add(std::make_unique<TStaticText>(TRect(3, 2, 8, 3), "eins zwei drei"));
    Draw();
    EXPECT_EQ(Text(3, 2, 5), "eins ");
    EXPECT_EQ(Text(3, 3, 5), "     ");  // the dialog's background
    EXPECT_EQ(text->Options & ofSelectable, 0);
    text->SetText("neu");
    // The new text is shorter, so blanks must overwrite what is left of eins.
    Draw();
    EXPECT_EQ(Text(3, 2, 5), "neu  ");
}

TEST_F(StaticTextTest, ControlCharactersShowAsGlyphs) {
    Add(std::make_unique<TStaticText>(TRect(3, 2, 8, 3), "a\x1b[2J"));
    Draw();
    EXPECT_EQ(Text(3, 2, 5), "a←[2J");
}

}  // namespace
