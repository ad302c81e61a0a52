// SPDX-License-Identifier: MIT
#include "tui/controls/button.h"

#include "fixture.h"
#include "tui/controls/input_line.h"
#include "tui/core/colors.h"

namespace {

// Checks how push buttons draw, colour themselves and react to keys, clicks and broadcasts,
// through a real dialog on the headless terminal. Build() fills the current dialog with an input
// line and two buttons and keeps raw pointers to them, while the dialog owns the views. A test
// then either redraws and reads cells, or feeds events to RunModal() and looks at the command that
// ended the dialog. The commands differ per button, cmYes for OK and cmNo for the other, so the
// result tells which one was pressed; cmCancel after a closing Esc means that neither was.
class ButtonTest : public ControlsTest {
  protected:
    // An input line first (it takes the focus), then two buttons.
    void Build(const std::string& secondTitle = "~A~bbruch") {
        line_ = Add(std::make_unique<TInputLine>(TRect(2, 1, 20, 2), 10));
        ok_ = Add(std::make_unique<TButton>(TRect(2, 3, 14, 5), "~O~K", cmYes, bfDefault));
        other_ = Add(std::make_unique<TButton>(TRect(14, 3, 27, 5), secondTitle, cmNo, bfNormal));
        line_->Focus();
    }
    TInputLine* line_ = nullptr;
    TButton* ok_ = nullptr;
    TButton* other_ = nullptr;
};

TEST_F(ButtonTest, DrawsFaceTitleAndShadow) {
    Build();
    Draw();
    // "~O~K" on a face of 11 cells starts at cell 4 of the button.
    EXPECT_EQ(Text(2, 3, 12), "    OK     ▄");
    // With the focus in the input line OK is the default button, so its hot letter O at cell 6 and
    // its title at cell 7 use the two default colours.
    EXPECT_EQ(Cell(6, 3).Attr, Colors::ButtonSelShortcut);
    EXPECT_EQ(Cell(7, 3).Attr, Colors::ButtonDefault);
    EXPECT_EQ(Cell(12, 3).Attr, Colors::ButtonDefault);
    EXPECT_EQ(Cell(13, 3), (TCell{U'▄', Colors::ButtonShadow}));
    EXPECT_EQ(Cell(2, 4), (TCell{U' ', Colors::ButtonShadow}));
    EXPECT_EQ(Text(3, 4, 11), "▀▀▀▀▀▀▀▀▀▀▀");
    EXPECT_EQ(Cell(3, 4).Attr, Colors::ButtonShadow);
    // The second button: face 12 cells, "Abbruch" from its cell 2.
    EXPECT_EQ(Text(14, 3, 13), "  Abbruch   ▄");
    EXPECT_EQ(Cell(16, 3).Attr, Colors::ButtonShortcut);
    EXPECT_EQ(Cell(17, 3).Attr, Colors::ButtonNormal);
}

// Cell 7 is the K of OK; cells 16 and 18 are the hot A and a later letter of Abbruch.
TEST_F(ButtonTest, ColoursFollowFocusDefaultAndCommandSet) {
    Build();
    other_->Focus();
    Draw();
    // The focused button acts as default; the real default steps back.
    EXPECT_EQ(Cell(18, 3).Attr, Colors::ButtonSelected);
    EXPECT_EQ(Cell(7, 3).Attr, Colors::ButtonNormal);
    EXPECT_FALSE(ok_->ActsAsDefault());

    line_->Focus();
    Draw();
    EXPECT_EQ(Cell(7, 3).Attr, Colors::ButtonDefault);
    EXPECT_TRUE(ok_->ActsAsDefault());

    // The button itself is not touched: disabling its command in the program is enough to change
    // its state and colours. The hot letter then loses its own colour and matches the title.
    program_.DisableCommands({cmNo});
    Draw();
    EXPECT_EQ(Cell(16, 3).Attr, Colors::ButtonDisabled);
    EXPECT_EQ(Cell(18, 3).Attr, Colors::ButtonDisabled);
    EXPECT_TRUE(other_->GetState(sfDisabled));
}

// The hot letter stands out the same way on every button: the one Enter
// presses is told apart by its face, never by swapping letter and title.
TEST_F(ButtonTest, HotLetterLooksAlikeWhateverButtonEnterPresses) {
    struct Case {
        const char* What;
        bool FocusOk;  // else the focus goes to the input line or to Abbruch
        bool FocusOther;
        bool OnOk;  // the button measured: OK (hot letter at 6, title at 7), else Abbruch
        bool PressedByEnter;
    };
    // The flags give the focus, the button measured and whether Enter would press it. In "the
    // default button stepped back" the focus is on Abbruch and OK is measured, so Enter belongs to
    // the other button and OK must look plain.
    const Case cases[] = {
        {"the default button while the input line has the focus", false, false, true, true},
        {"a plain button", false, false, false, false},
        {"the focused button", false, true, false, true},
        {"the default button stepped back", false, true, true, false},
        {"the focused default button", true, false, true, true},
        {"a plain button beside the focused default one", true, false, false, false},
    };
    Build();
    Draw();
    // Build() left the focus in the input line, so Abbruch is neither focused nor default here,
    // and its two attributes serve as the reference for the loop below.
    const TAttr plainFace = Cell(17, 3).Attr;
    const TAttr plainHot = Cell(16, 3).Attr;
    // If title and hot letter shared a foreground, the comparisons in the loop could not notice
    // the two being swapped, so the test stops here.
    ASSERT_NE(AttrFg(plainFace), AttrFg(plainHot));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        if (c.FocusOk)
            ok_->Focus();
        else if (c.FocusOther)
            other_->Focus();
        else
            line_->Focus();
        Draw();
        const int hotX = c.OnOk ? 6 : 16;
        const TAttr face = Cell(hotX + 1, 3).Attr;
        const TAttr hot = Cell(hotX, 3).Attr;
        EXPECT_EQ(AttrFg(hot), AttrFg(plainHot));
        EXPECT_EQ(AttrFg(face), AttrFg(plainFace));
        EXPECT_EQ(AttrBg(hot), AttrBg(face));
        // The face must differ from the plain one exactly when Enter presses this button, so both
        // a missing and a needless highlight fail.
        EXPECT_EQ(face != plainFace, c.PressedByEnter);
    }
}

TEST_F(ButtonTest, KeysAndClicksPressTheRightButton) {
    struct Case {
        const char* What;
        std::vector<TEvent> Events;
        uint16_t Result;
    };
    // A list has to end the dialog, or the modal run would not return. Where no press is expected,
    // Esc comes last, so cmCancel also shows that the earlier events pressed nothing.
    const std::vector<Case> cases = {
        {"Enter presses the default button", {Key(kbEnter)}, cmYes},
        {"Alt+hot key presses while an input line has the focus", {Alt('A')}, cmNo},
        {"a plain letter goes into the input line", {Char('a'), Key(kbEsc)}, cmCancel},
        {"Tab to the default button, Space", {Key(kbTab), Char(' ')}, cmYes},
        {"the focused button takes Enter", {Key(kbTab), Key(kbTab), Key(kbEnter)}, cmNo},
        {"a click presses", {Down(Screen(18, 3)), Up(Screen(18, 3))}, cmNo},
        {"a release outside does not press",
         {Down(Screen(18, 3)), Up(Screen(40, 10)), Key(kbEsc)},
         cmCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The new dialog must be in dialog_ before Build(), because Add() inserts into whatever
        // dialog_ points to. A fresh one per case keeps focus and pressed state from carrying
        // over.
        dialog_ = program_.InsertWindow(std::make_unique<TDialog>(TRect(0, 0, 50, 16), "Test"));
        Build();
        EXPECT_EQ(RunModal(c.Events), c.Result);
        program_.Desktop()->Destroy(dialog_);
    }
}

TEST_F(ButtonTest, PlainHotLetterWhenTheFocusTakesNoText) {
    Build();
    // With a button focused, no view takes the letter as text, so a plain "a" presses Abbruch just
    // as Alt+A does.
    ok_->Focus();
    EXPECT_EQ(RunModal({Char('a')}), cmNo);
}

TEST_F(ButtonTest, LaterInsertedButtonWinsASharedHotKey) {
    Build("Datei ~e~rstellen");
    // Both titles mark an "e", but the commands differ: cmNo from the earlier button, cmOK from
    // this one. The result therefore shows which one answered, first to the plain letter and then
    // to Alt+E from the input line.
    auto* last =
        Add(std::make_unique<TButton>(TRect(27, 3, 45, 5), "Programm b~e~enden", cmOK, bfNormal));
    ok_->Focus();
    EXPECT_EQ(RunModal({Char('e')}), cmOK);
    line_->Focus();
    EXPECT_EQ(RunModal({Alt('E')}), cmOK);
    (void)last;
}

TEST_F(ButtonTest, DisabledButtonDoesNothing) {
    Build();
    // cmCancel stays enabled, so the final Esc can still end the dialog.
    program_.DisableCommands({cmYes, cmNo});
    // Enter (default), Alt+hot key and a click: none of them ends the dialog.
    EXPECT_EQ(RunModal({Key(kbEnter), Alt('A'), Alt('O'), Down(Screen(18, 3)), Up(Screen(18, 3)),
                        Key(kbEsc)}),
              cmCancel);
}

TEST_F(ButtonTest, RetitleKeepsBoundsAndMovesTheHotKey) {
    Build("Alles a~n~");
    const TRect bounds = other_->GetBounds();
    other_->SetTitle("Alles au~s~");
    Draw();
    EXPECT_EQ(other_->GetBounds(), bounds);
    // The nine letters of "Alles aus" on a face of 12 leave (12 - 9) / 2 = 1 blank in front, so
    // the title starts at cell 15 and its "s" falls on cell 15 + 8 = 23.
    EXPECT_EQ(Text(14, 3, 13), " Alles aus  ▄");
    EXPECT_EQ(Cell(23, 3).Attr, Colors::ButtonShortcut);
    EXPECT_EQ(RunModal({Alt('N'), Alt('S')}), cmNo);
}

// Notes the broadcasts it hears.
class TProbe : public TView {
  public:
    TProbe() : TView(TRect(0, 0, 1, 1)) {}
    void HandleEvent(TEvent& e) override {
        if (e.What == evBroadcast)
            Heard.push_back({e.Message.Command, e.Message.InfoPtr});
    }
    // Command and sender in order of arrival; the pointer is kept for comparison and not
    // dereferenced.
    std::vector<std::pair<uint16_t, void*>> Heard;
};

TEST_F(ButtonTest, BroadcastButtonTellsItsOwner) {
    auto* probe = Add(std::make_unique<TProbe>());
    auto* button = Add(std::make_unique<TButton>(TRect(2, 3, 14, 5), "~L~os", 500, bfBroadcast));
    button->Press();
    // Searches instead of comparing the whole list, since the probe notes other broadcasts too.
    // The pair matches only if the button passed itself as the info pointer.
    EXPECT_NE(std::find(probe->Heard.begin(), probe->Heard.end(),
                        std::pair<uint16_t, void*>{500, button}),
              probe->Heard.end());
}

}  // namespace
