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

}  // namespace
