// SPDX-License-Identifier: MIT
#include "tui/controls/cluster.h"

#include "fixture.h"
#include "tui/controls/button.h"
#include "tui/core/colors.h"

namespace {

// Checks the layout, drawing, input handling and data exchange of check boxes and radio buttons.
// The two kinds read their value differently: for check boxes bit k stands for item k, for radio
// buttons the value is the index of the chosen item. The tests put clusters into the fixture's
// dialog, drive them with events and compare the value, the current item and the terminal's
// cursor. These file names are the long list for the multi-column cases: 14 items in seven rows
// make two columns. The last test compares colour sets directly and needs no terminal.
const std::vector<std::string> kSystemFiles = {
    "AUTOEXEC.BAT", "AUTOEXEC.DOS", "AUTOEXEC.W40", "AUTOEXEC.NT", "CONFIG.SYS",
    "CONFIG.DOS",   "CONFIG.W40",   "CONFIG.PTS",   "CONFIG.NT",   "DCONFIG.SYS",
    "DBLSPACE.INI", "DRVSPACE.INI", "WIN.INI",      "SYSTEM.INI"};
// The first five names are padded to 12 characters, as long as "AUTOEXEC.BAT", so in five rows
// this list gets its second column at the same place as the system files. Without the blanks the
// column would start further left.
const std::vector<std::string> kExtraFiles = {
    "Datei 1     ", "Datei 2     ", "Datei 3     ", "Datei 4     ", "Datei 5     ",
    "Datei 6",      "Datei 7",      "Datei 8",      "Datei 9",      "Datei 10"};

using ClusterTest = ControlsTest;

TEST_F(ClusterTest, DrawsIconsMarksTextAndColours) {
    auto* boxes = Add(std::make_unique<TCheckBoxes>(TRect(3, 2, 30, 4),
                                                    std::vector<std::string>{"~G~rafik", "Maus"}));
    auto* radio = Add(std::make_unique<TRadioButtons>(
        TRect(3, 5, 30, 8), std::vector<std::string>{"eins", "zwei", "drei"}));
    // For the check boxes 0x0002 is bit 1 and ticks "Maus"; the radio value 1 is the index of
    // "zwei".
    boxes->SetValue(0x0002);
    radio->SetValue(1);
    boxes->Focus();
    Draw();
    EXPECT_EQ(Text(3, 2, 14), " [ ] Grafik   ");
    EXPECT_EQ(Text(3, 3, 14), " [X] Maus     ");
    EXPECT_EQ(Text(3, 5, 10), " ( ) eins ");
    EXPECT_EQ(Text(3, 6, 10), " (•) zwei ");
    // The item with the cursor is highlighted while the cluster has the focus.
    EXPECT_EQ(Cell(3, 2).Attr, Colors::ClusterSelected);
    // An item's text starts five cells in, after the blank, the brackets and another blank, so the
    // hot G is at 3 + 5 = 8.
    EXPECT_EQ(Cell(8, 2).Attr, Colors::ClusterSelShortcut);
    EXPECT_EQ(Cell(9, 2).Attr, Colors::ClusterSelected);
    EXPECT_EQ(Cell(3, 3).Attr, Colors::ClusterNormal);
    EXPECT_EQ(Cell(29, 3).Attr, Colors::ClusterNormal);
    EXPECT_EQ(Cell(4, 6).Attr, Colors::ClusterNormal);
    // The terminal cursor sits on the mark between the brackets, two cells into the item.
    EXPECT_EQ(term_.CursorPos(), Screen(5, 2));

    radio->Focus();
    Draw();
    // Losing the focus takes the highlight off the check boxes. The radio cluster shows it on its
    // second row, because SetValue(1) had moved its current item there.
    EXPECT_EQ(Cell(3, 2).Attr, Colors::ClusterNormal);
    EXPECT_EQ(Cell(4, 6).Attr, Colors::ClusterSelected);
    EXPECT_EQ(term_.CursorPos(), Screen(5, 6));
}

TEST_F(ClusterTest, MoreItemsThanRowsFillFurtherColumns) {
    auto* system = Add(std::make_unique<TCheckBoxes>(TRect(3, 2, 39, 9), kSystemFiles));
    auto* extra = Add(std::make_unique<TCheckBoxes>(TRect(3, 10, 39, 15), kExtraFiles));
    // The longest first-column item has 12 characters (trailing blanks count).
    for (auto [cluster, second] : {std::pair{system, 7}, std::pair{extra, 5}}) {
        EXPECT_EQ(cluster->ItemOrigin(0), (TPoint{0, 0}));
        EXPECT_EQ(cluster->ItemOrigin(second - 1), (TPoint{0, second - 1}));
        EXPECT_EQ(cluster->ItemOrigin(second), (TPoint{18, 0}));
        EXPECT_EQ(cluster->ItemOrigin(second + 1), (TPoint{18, 1}));
    }
    // Bits 7 and 13. Item 7 opens the second column and item 13 is at its row 13 - 7 = 6, which is
    // dialog row 2 + 6 = 8.
    system->SetValue(0x2080);  // CONFIG.PTS and SYSTEM.INI
    Draw();
    EXPECT_EQ(Text(3, 2, 36), " [ ] AUTOEXEC.BAT  [X] CONFIG.PTS   ");
    EXPECT_EQ(Text(3, 8, 36), " [ ] CONFIG.W40    [X] SYSTEM.INI   ");
    EXPECT_EQ(Text(3, 14, 36), " [ ] Datei 5       [ ] Datei 10     ");
}

TEST_F(ClusterTest, KeysAndClicksMoveAndPress) {
    struct Case {
        const char* What;
        std::vector<TEvent> Events;
        uint16_t Value;
        int Selected;
    };
    // Seven rows: item k sits in column k / 7.
    const std::vector<Case> cases = {
        {"Space toggles the current item", {Char(' ')}, 0x0001, 0},
        {"Space twice toggles back", {Char(' '), Char(' ')}, 0x0000, 0},
        {"Down, Space", {Key(kbDown), Char(' ')}, 0x0002, 1},
        {"Up wraps to the last item", {Key(kbUp), Char(' ')}, 0x2000, 13},
        {"Down runs into the next column", {Key(kbUp), Key(kbUp), Key(kbDown)}, 0x0000, 13},
        {"Right jumps a column", {Key(kbRight), Char(' ')}, 0x0080, 7},
        {"Right from the last column goes to the next row",
         {Key(kbRight), Key(kbRight), Char(' ')},
         0x0002,
         1},
        {"Left from the first column goes to the previous row of the last",
         {Key(kbDown), Key(kbLeft)},
         0x0000,
         7},
        {"a click presses the item under it", {Down(Screen(22, 3)), Up(Screen(22, 3))}, 0x0100, 8},
        {"a click on the text of the first column",
         {Down(Screen(12, 4)), Up(Screen(12, 4))},
         0x0004,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        auto* boxes = Add(std::make_unique<TCheckBoxes>(TRect(3, 2, 39, 9), kSystemFiles));
        boxes->Focus();
        Run(c.Events);
        EXPECT_EQ(boxes->Value(), c.Value);
        EXPECT_EQ(boxes->Selected(), c.Selected);
        // Adds the cluster's corner (3, 2) and two cells for the mark to the item's origin. Item 8
        // starts at (18, 1), so the cursor belongs at dialog cell (23, 3).
        const TPoint at = boxes->ItemOrigin(c.Selected);
        EXPECT_EQ(term_.CursorPos(), Screen(3 + at.X + 2, 2 + at.Y));
        // The next case puts its cluster in the same place and expects to start at item 0 with no
        // ticks.
        dialog_->Destroy(boxes);
    }
}

TEST_F(ClusterTest, RadioButtonsFollowTheCursorAndHotKeys) {
    auto* radio = Add(std::make_unique<TRadioButtons>(
        TRect(3, 2, 30, 5), std::vector<std::string>{"~1~ x", "~2~ y", "~3~ z"}));
    auto* boxes = Add(std::make_unique<TCheckBoxes>(
        TRect(3, 6, 30, 8), std::vector<std::string>{"~M~aus", "~T~astatur"}));
    radio->Focus();
    // Moving the cursor is enough to choose a radio button; no Space is needed. From item 1, two
    // more steps down pass item 2 and wrap to item 0.
    Run({Key(kbDown)});
    EXPECT_EQ(radio->Value(), 1);
    Run({Key(kbDown), Key(kbDown)});
    EXPECT_EQ(radio->Value(), 0);
    Run({Char('3')});
    EXPECT_EQ(radio->Value(), 2);
    // Alt+hot key of another cluster focuses it and presses the item.
    Run({Alt('T')});
    EXPECT_TRUE(boxes->GetState(sfFocused));
    EXPECT_EQ(boxes->Value(), 0x0002);
    // The check boxes now have the focus, so the plain letter is enough, and its case does not
    // matter. It adds bit 0 to bit 1, giving 0x0003, and leaves the radio cluster alone.
    Run({Char('m')});
    EXPECT_EQ(boxes->Value(), 0x0003);
    EXPECT_EQ(radio->Value(), 2);
}

TEST_F(ClusterTest, EnterIsLeftToTheDefaultButton) {
    auto* boxes = Add(std::make_unique<TCheckBoxes>(TRect(3, 2, 30, 4),
                                                    std::vector<std::string>{"eins", "zwei"}));
    Add(std::make_unique<TButton>(TRect(3, 5, 13, 7), "~O~K", cmOK, bfDefault));
    boxes->Focus();
    // Space is used up by the cluster and ticks item 0, while Enter passes through to OK and ends
    // the dialog. The tick is still there afterwards.
    EXPECT_EQ(RunModal({Char(' '), Key(kbEnter)}), cmOK);
    EXPECT_EQ(boxes->Value(), 0x0001);
}

TEST_F(ClusterTest, DataCarriesTheOtherBitsThrough) {
    // Two items cover bits 0 and 1 only; the other 14 are set here to show that they survive the
    // round trip.
    uint16_t checks = 0xFFFF;
    uint16_t choice = 2;
    auto* boxes = Add(std::make_unique<TCheckBoxes>(TRect(3, 2, 30, 4),
                                                    std::vector<std::string>{"eins", "zwei"}));
    auto* radio = Add(std::make_unique<TRadioButtons>(TRect(3, 5, 30, 8),
                                                      std::vector<std::string>{"a", "b", "c"}));
    boxes->Bind(checks);
    radio->Bind(choice);
    // SetData() loads the bound variables into the views and GetData() writes the views back, so
    // both variables must outlive these calls.
    dialog_->SetData();
    EXPECT_EQ(radio->Selected(), 2);
    dialog_->GetData();
    EXPECT_EQ(checks, 0xFFFF);
    EXPECT_EQ(choice, 2);

    boxes->Focus();
    Run({Char(' ')});
    dialog_->GetData();
    // Space cleared bit 0 of item 0; the bits that have no item are still set.
    EXPECT_EQ(checks, 0xFFFE);
}

}  // namespace

namespace {

// The letter to press looks the same wherever the focus is: on a focused
// item or button the colours of its text and of its hot key stay those of
// the others, and only the face behind them says where the focus is.
TEST(ClusterColors, HotLetterKeepsItsColourOnTheFocusedItem) {
    struct Case {
        const char* What;
        Colors::TMenuColors Plain;
        // In the last case this holds the colours of the default button, which has to stand out by
        // the same rule as a focused one.
        Colors::TMenuColors Focused;
    };
    const Case cases[] = {
        {"cluster item", Colors::ClusterColors(false, false), Colors::ClusterColors(false, true)},
        {"focused button", Colors::ButtonColors(true, false, false),
         Colors::ButtonColors(true, true, false)},
        {"default button", Colors::ButtonColors(true, false, false),
         Colors::ButtonColors(true, false, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(AttrFg(c.Focused.Normal), AttrFg(c.Plain.Normal));
        EXPECT_EQ(AttrFg(c.Focused.Hot), AttrFg(c.Plain.Hot));
        // Guards the two checks above: they mean little unless the hot letter differs from the
        // text in the first place.
        EXPECT_NE(AttrFg(c.Plain.Hot), AttrFg(c.Plain.Normal));
        EXPECT_EQ(AttrBg(c.Focused.Hot), AttrBg(c.Focused.Normal));
        EXPECT_NE(AttrBg(c.Focused.Normal), AttrBg(c.Plain.Normal));
    }
}

}  // namespace
