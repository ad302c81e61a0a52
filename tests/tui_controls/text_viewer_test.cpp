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
        uint16_t key;
        int top;
        const char* firstRow;
        const char* upMark;
        const char* downMark;
    };
    const TCase cases[] = {
        {kbUp, 0, "Zeile 0", " ", "▼"},   {kbDown, 1, "Zeile 1", "▲", "▼"},
        {kbPgDn, 4, "Zeile 4", "▲", "▼"}, {kbEnd, 6, "Zeile 6", "▲", " "},
        {kbDown, 6, "Zeile 6", "▲", " "}, {kbPgUp, 3, "Zeile 3", "▲", "▼"},
        {kbHome, 0, "Zeile 0", " ", "▼"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.top);
        RunModal({TEvent::Key(c.key), TEvent::Command(cmCancel)});
        EXPECT_EQ(viewer->TopLine(), c.top);
        EXPECT_EQ(Text(2, 2, 7), c.firstRow);
        EXPECT_EQ(Text(13, 2, 1), c.upMark);
        EXPECT_EQ(Text(13, 5, 1), c.downMark);
    }
}

}  // namespace
