#include "tui/controls/label.h"

#include "fixture.h"
#include "tui/controls/cluster.h"
#include "tui/controls/input_line.h"
#include "tui/core/colors.h"

namespace {

class LabelTest : public ControlsTest {
  protected:
    LabelTest() {
        first = Add(std::make_unique<TCheckBoxes>(TRect(3, 2, 30, 4),
                                                  std::vector<std::string>{"eins", "zwei"}));
        firstLabel = Add(std::make_unique<TLabel>(TRect(4, 1, 12, 2), "S~e~riell", first));
        line = Add(std::make_unique<TInputLine>(TRect(3, 6, 30, 7), 4));
        lineLabel =
            Add(std::make_unique<TLabel>(TRect(4, 5, 26, 6), "~C~OM-Benutzerdefiniert", line));
        first->Focus();
    }
    TCheckBoxes* first;
    TLabel* firstLabel;
    TInputLine* line;
    TLabel* lineLabel;
};

TEST_F(LabelTest, DrawsFromTheSecondCellAndLightsWithItsControl) {
    Draw();
    EXPECT_EQ(Text(4, 1, 8), " Seriell");
    EXPECT_EQ(Cell(4, 1).attr, Colors::LabelHighlight);
    EXPECT_EQ(Cell(5, 1).attr, Colors::LabelHighlight);
    EXPECT_EQ(Cell(6, 1).attr, Colors::LabelShortcut);
    EXPECT_EQ(Cell(5, 5).attr, Colors::LabelShortcut);
    EXPECT_EQ(Cell(6, 5).attr, Colors::LabelNormal);

    line->Focus();
    Draw();
    EXPECT_EQ(Cell(5, 1).attr, Colors::LabelNormal);
    EXPECT_EQ(Cell(6, 5).attr, Colors::LabelHighlight);
}

TEST_F(LabelTest, HotKeyAndClickFocusTheLink) {
    struct Case {
        const char* what;
        TView* start;
        TEvent event;
        TView* focused;
    };
    const std::vector<Case> cases = {
        {"Alt+letter", first, Alt('C'), line},
        {"plain letter when the focus takes no text", first, Char('c'), line},
        {"Alt+letter from an input line", line, Alt('E'), first},
        {"a plain letter stays in the input line", line, Char('e'), line},
        {"a click on the label", line, Down(Screen(7, 1)), first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start->Focus();
        Run({c.event});
        EXPECT_TRUE(c.focused->GetState(sfFocused));
    }
    EXPECT_EQ(line->Text(), "e");
}

}  // namespace
