// SPDX-License-Identifier: MIT
#include "tui/controls/text_viewer.h"

#include "fixture.h"

namespace {

using TextViewerTest = ControlsTest;

// Ten lines in a view of four rows: the keys scroll within the text and no
// further; the marks in the last column say where more is.
TEST_F(TextViewerTest, KeysScrollWithinTheTextAndMarksShowWhatIsHidden) {
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i) lines.push_back("Zeile " + std::to_string(i));
    auto* viewer = Add(std::make_unique<TTextViewer>(TRect(2, 2, 14, 6), lines));
    viewer->Focus();
    struct TCase {
        uint16_t Key;
        int Top;
        const char* FirstRow;
        const char* UpMark;
        const char* DownMark;
    };
    const TCase cases[] = {
        {kbUp, 0, "Zeile 0", " ", "▼"},   {kbDown, 1, "Zeile 1", "▲", "▼"},
        {kbPgDn, 4, "Zeile 4", "▲", "▼"}, {kbEnd, 6, "Zeile 6", "▲", " "},
        {kbDown, 6, "Zeile 6", "▲", " "}, {kbPgUp, 3, "Zeile 3", "▲", "▼"},
        {kbHome, 0, "Zeile 0", " ", "▼"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Top);
        RunModal({TEvent::Key(c.Key), TEvent::Command(cmCancel)});
        EXPECT_EQ(viewer->TopLine(), c.Top);
        EXPECT_EQ(Text(2, 2, 7), c.FirstRow);
        EXPECT_EQ(Text(13, 2, 1), c.UpMark);
        EXPECT_EQ(Text(13, 5, 1), c.DownMark);
    }
}

// A line longer than the row breaks after a blank, else at the edge; the
// rows after the first are indented; nothing is lost.
TEST(WrapLineTest, BreaksAtBlanksAndKeepsEveryCharacter) {
    const struct {
        std::string_view line;
        int cells;
        std::vector<std::string> rows;
    } cases[] = {
        {"", 20, {""}},
        {"kurz", 20, {"kurz"}},
        {"genau zehn", 10, {"genau zehn"}},
        {"Mainboard: Ja -> Nein (Hardwaremenü)",
         16,
         {"Mainboard: Ja ->", "  Nein", "  (Hardwaremenü)"}},
        {"Zeile 1: „Diagnose COMX..=3f8“", 13, {"Zeile 1:", "  „Diagnose", "  COMX..=3f8“"}},
        // No blank to break at: cut at the edge.
        {"/home/labor/pc01/ZENTROVA.INI", 12, {"/home/labor/", "  pc01/ZENTR", "  OVA.INI"}},
        {"a  b", 2, {"a", "b"}},  // too narrow to indent
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrapLine(c.line, c.cells), c.rows) << c.line;
    }
}

// The viewer scrolls the rows the wrapped lines take.
TEST_F(TextViewerTest, LongLinesWrapToTheViewAndScroll) {
    auto* viewer = Add(std::make_unique<TTextViewer>(
        TRect(2, 2, 14, 4), std::vector<std::string>{"eins zwei drei vier fünf", "sechs"}));
    viewer->Focus();
    EXPECT_EQ(viewer->Rows(),
              (std::vector<std::string>{"eins zwei", "  drei vier", "  fünf", "sechs"}));
    RunModal({TEvent::Key(kbEnd), TEvent::Command(cmCancel)});
    EXPECT_EQ(viewer->TopLine(), 2);
    EXPECT_EQ(Text(2, 2, 6), "  fünf");
    EXPECT_EQ(Text(2, 3, 5), "sechs");
}

}  // namespace
