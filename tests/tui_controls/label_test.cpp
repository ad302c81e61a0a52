// SPDX-License-Identifier: MIT
#include "tui/controls/label.h"

#include "fixture.h"
#include "tui/controls/cluster.h"
#include "tui/controls/input_line.h"
#include "tui/core/colors.h"

namespace {

// Checks that a label takes its colours from the focus of the control it is linked to and hands
// the focus on to that control. The fixture adds each control before its label, because the label
// is constructed with the control's pointer. The tests then move the focus, directly or through
// events, and look at cell colours or at which view has sfFocused.
class LabelTest : public ControlsTest {
  protected:
    LabelTest() {
        first_ = Add(std::make_unique<TCheckBoxes>(TRect(3, 2, 30, 4),
                                                   std::vector<std::string>{"eins", "zwei"}));
        firstLabel_ = Add(std::make_unique<TLabel>(TRect(4, 1, 12, 2), "S~e~riell", first_));
        line_ = Add(std::make_unique<TInputLine>(TRect(3, 6, 30, 7), 4));
        lineLabel_ =
            Add(std::make_unique<TLabel>(TRect(4, 5, 26, 6), "~C~OM-Benutzerdefiniert", line_));
        first_->Focus();
    }
    TCheckBoxes* first_;
    TLabel* firstLabel_;
    TInputLine* line_;
    TLabel* lineLabel_;
};

TEST_F(LabelTest, DrawsFromTheSecondCellAndLightsWithItsControl) {
    Draw();
    EXPECT_EQ(Text(4, 1, 8), " Seriell");
    EXPECT_EQ(Cell(4, 1).Attr, Colors::LabelHighlight);
    EXPECT_EQ(Cell(5, 1).Attr, Colors::LabelHighlight);
    EXPECT_EQ(Cell(6, 1).Attr, Colors::LabelShortcut);
    // The text starts one cell into the label, so C is at 4 + 1 = 5 and keeps the shortcut colour
    // while the label is unlit.
    EXPECT_EQ(Cell(5, 5).Attr, Colors::LabelShortcut);
    EXPECT_EQ(Cell(6, 5).Attr, Colors::LabelNormal);

    line_->Focus();
    Draw();
    EXPECT_EQ(Cell(5, 1).Attr, Colors::LabelNormal);
    EXPECT_EQ(Cell(6, 5).Attr, Colors::LabelHighlight);
}

TEST_F(LabelTest, HotKeyAndClickFocusTheLink) {
    struct Case {
        const char* What;
        TView* Start;
        TEvent Event;
        TView* Focused;
    };
    const std::vector<Case> cases = {
        {"Alt+letter", first_, Alt('C'), line_},
        {"plain letter when the focus takes no text", first_, Char('c'), line_},
        {"Alt+letter from an input line", line_, Alt('E'), first_},
        {"a plain letter stays in the input line", line_, Char('e'), line_},
        {"a click on the label", line_, Down(Screen(7, 1)), first_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Start->Focus();
        Run({c.Event});
        EXPECT_TRUE(c.Focused->GetState(sfFocused));
    }
    // The cases share one input line. Only the plain e typed while it had the focus went in; the c
    // that moved the focus there left no text.
    EXPECT_EQ(line_->Text(), "e");
}

}  // namespace
