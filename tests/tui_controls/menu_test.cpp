// SPDX-License-Identifier: MIT
#include "tui/controls/menu.h"

#include "fixture.h"
#include "text/utf8.h"
#include "tui/core/colors.h"

namespace {

// Drives a menu bar and its drop-down boxes through a headless terminal and checks the drawn cells
// and the commands that come out. Events are queued first, then the program runs until it meets
// cmQuit, so each run has to end with that command. Commands pile up in the program's list, which
// the table tests clear before each case. Pictures of an open menu have to be taken while the
// program waits for input, since the box is gone after the run.
std::vector<TMenuItem> Menus() {
    using I = TMenuItem;
    return {I::SubMenuItem(
                "~O~ptionen",
                {I::CommandItem("~A~nalyseoptionen...", 100),
                 I::CommandItem("~D~ateipfade...", 101), I::CommandItem("~R~eportoptionen...", 102),
                 I::Line(), I::CommandItem("~I~NI-Datei neu erstellen...", 125), I::Line(),
                 I::CommandItem("Beenden ~m~it speichern", 103, kbAltX, " Alt+X"),
                 I::CommandItem("Beenden ~o~hne speichern", 104, kbAltF4, "Alt+F4")}),
            I::SubMenuItem("Ü~b~er", {I::CommandItem("Ü~b~er ZUX...", 105, kbF1, "F1")})};
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class MenuTest : public ::testing::Test {
  protected:
    MenuTest() : program_(term_, Menus()) {}

    // Queues everything before starting. cmQuit goes in last, so Run returns only after the events
    // ahead of it have been taken.
    void Run(const std::vector<TEvent>& events) {
        for (const TEvent& e : events) term_.Push(e);
        term_.PushCommand(cmQuit);
        program_.Run();
    }
    // Runs `before`, takes a picture of the screen once the program waits,
    // then runs `after`.
    TScreenBuffer Snapshot(const std::vector<TEvent>& before, const std::vector<TEvent>& after) {
        TScreenBuffer shot;
        bool taken = false;
        // Called when the queue runs dry, which is the moment the events in `before` have been
        // handled and their result is on the screen.
        term_.OnEmpty = [&](THeadlessTerminal& t) {
            // One picture per call: a later empty queue must not overwrite it or push `after` a
            // second time.
            if (taken)
                return;
            taken = true;
            shot = t.Shown();
            for (const TEvent& e : after) t.Push(e);
            t.PushCommand(cmQuit);
        };
        for (const TEvent& e : before) term_.Push(e);
        program_.Run();
        // The callback holds references to the locals `shot` and `taken`, so it must not outlive
        // this function.
        term_.OnEmpty = nullptr;
        return shot;
    }
    static std::string Row(const TScreenBuffer& s, int y, int x = 0, int w = -1) {
        std::string out;
        // A negative w means up to the right edge of the screen; otherwise w cells from x are
        // read. Each cell adds one code point, so a row with umlauts or box lines can be compared
        // with a UTF-8 literal.
        for (int i = x; i < (w < 0 ? s.Width() : x + w); ++i) AppendUtf8(out, s.At(i, y).Ch);
        return out;
    }

    // Must stay above program_: members are built in the order of declaration, and the program is
    // constructed with the terminal.
    THeadlessTerminal term_{80, 25};
    TTestProgram program_;
};

TEST_F(MenuTest, BarShowsTheTitlesWithTheirHotKeys) {
    program_.Redraw();
    // A title takes its text plus a blank on either side: Optionen fills cells 0 to 9 and Über 10
    // to 15. The b of Über is therefore at cell 12, checked below.
    EXPECT_EQ(term_.Text(0, 0, 17), " Optionen  Über  ");
    EXPECT_EQ(term_.CellAt(0, 0).Attr, Colors::MenuNormal);
    EXPECT_EQ(term_.CellAt(1, 0).Attr, Colors::MenuShortcut);
    EXPECT_EQ(term_.CellAt(2, 0).Attr, Colors::MenuNormal);
    EXPECT_EQ(term_.CellAt(12, 0).Attr, Colors::MenuShortcut);
    EXPECT_EQ(term_.CellAt(79, 0).Attr, Colors::MenuNormal);
}

TEST_F(MenuTest, DisabledItemUnderTheMouseIsSelectedButGreyed) {
    program_.DisableCommands({101});
    // Press on the title, then drag with the button held. Row 0 is the bar and row 1 the frame, so
    // item 101, second in the box, is on row 3.
    const TScreenBuffer s =
        Snapshot({Down({2, 0}), TEvent::MouseAt(evMouseMove, {5, 3}, mbLeftButton)},
                 {Up({5, 3}), Key(kbEsc)});
    EXPECT_EQ(s.At(1, 3).Attr, Colors::MenuSelDisabled);
    // Column 2 holds the hot letter D. It gets the same colour as the blank before it, so a
    // disabled item shows no shortcut colour even when selected.
    EXPECT_EQ(s.At(2, 3).Attr, Colors::MenuSelDisabled);
    EXPECT_EQ(s.At(1, 2).Attr, Colors::MenuNormal);
}

TEST_F(MenuTest, OpenMenuDrawsItsBox) {
    program_.DisableCommands({101});
    // Counted before the menu opens, so that a box left behind after Esc would show as a
    // difference.
    const size_t views = program_.Children().size();
    const TScreenBuffer s = Snapshot({Key(kbF10)}, {Key(kbEsc)});
    // The open title is highlighted; the box hangs below it.
    EXPECT_EQ(s.At(2, 0).Attr, Colors::MenuSelected);
    EXPECT_EQ(s.At(1, 0).Attr, Colors::MenuSelShortcut);
    // The longest item sets the width: 22 cells of text, 2 between, 6 for Alt+F4, a blank on
    // either side and two frame cells make 34.
    EXPECT_EQ(Row(s, 1, 0, 34), "┌" + Repeat("─", 32) + "┐");
    EXPECT_EQ(Row(s, 2, 0, 34), "│ Analyseoptionen...             │");
    EXPECT_EQ(Row(s, 5, 0, 3), "├──");
    EXPECT_EQ(Row(s, 5, 31, 3), "──┤");
    EXPECT_EQ(Row(s, 8, 0, 34), "│ Beenden mit speichern    Alt+X │");
    EXPECT_EQ(Row(s, 9, 0, 34), "│ Beenden ohne speichern  Alt+F4 │");
    EXPECT_EQ(Row(s, 10, 0, 2), "└─");
    // The first item is selected, the disabled one greyed.
    EXPECT_EQ(s.At(1, 2).Attr, Colors::MenuSelected);
    EXPECT_EQ(s.At(2, 2).Attr, Colors::MenuSelShortcut);
    // Column 32 is the last one inside the frame, so the selection bar covers the whole row and
    // not just the text.
    EXPECT_EQ(s.At(32, 2).Attr, Colors::MenuSelected);
    EXPECT_EQ(s.At(2, 3).Attr, Colors::MenuDisabled);
    EXPECT_EQ(s.At(3, 4).Attr, Colors::MenuNormal);
    EXPECT_EQ(s.At(2, 4).Attr, Colors::MenuShortcut);
    // A shadow to the right and below.
    EXPECT_EQ(s.At(34, 2).Attr, Colors::Shadow);
    // The box ends at column 33 and row 10. The shadow is checked in the two columns to its right,
    // 34 and 35, and in row 11 below.
    EXPECT_EQ(s.At(35, 10).Attr, Colors::Shadow);
    EXPECT_EQ(s.At(2, 11).Attr, Colors::Shadow);
    // Closed again: the box is gone, nothing was chosen.
    EXPECT_EQ(program_.Children().size(), views);
    EXPECT_EQ(static_cast<TMenuBar*>(program_.MenuBar())->OpenMenu(), -1);
    EXPECT_TRUE(program_.Commands.empty());
    program_.Redraw();
    EXPECT_EQ(term_.CellAt(2, 2).Ch, Colors::DesktopPattern);
}

// One row of a table test: the events to feed and the commands expected from them, in order. An
// empty list means that nothing may be chosen.
struct MenuCase {
    const char* What;
    std::vector<TEvent> Events;
    std::vector<uint16_t> Commands;
};

TEST_F(MenuTest, KeysAndMouseChooseItems) {
    // The box opens with item 100 selected, so three times Down goes to 101, 102 and, past the
    // line, 125. The cases that close the menu by mouse end with Enter, which would choose an item
    // if the menu were still open.
    const std::vector<MenuCase> cases = {
        {"F10, Enter", {Key(kbF10), Key(kbEnter)}, {100}},
        {"Down", {Key(kbF10), Key(kbDown), Key(kbEnter)}, {101}},
        {"Down skips the separator",
         {Key(kbF10), Key(kbDown), Key(kbDown), Key(kbDown), Key(kbEnter)},
         {125}},
        {"Up wraps to the last item", {Key(kbF10), Key(kbUp), Key(kbEnter)}, {104}},
        {"Right switches menus", {Key(kbF10), Key(kbRight), Key(kbEnter)}, {105}},
        {"Left wraps", {Key(kbF10), Key(kbLeft), Key(kbEnter)}, {105}},
        {"cmMenu opens the first menu", {TEvent::Command(cmMenu), Key(kbEnter)}, {100}},
        {"Alt+hot key of a title", {Alt('B'), Key(kbEnter)}, {105}},
        {"an item's hot letter", {Alt('O'), Char('r')}, {102}},
        {"upper case works too", {Alt('O'), Char('M')}, {103}},
        {"Esc closes", {Key(kbF10), Key(kbEsc)}, {}},
        {"key codes from anywhere", {Key(kbF1), Key(kbAltF4)}, {105, 104}},
        {"a key code in an open menu", {Key(kbF10), Key(kbF1)}, {105}},
        {"click on a title, click on an item",
         {Down({12, 0}), Up({12, 0}), Down({13, 2}), Up({13, 2})},
         {105}},
        {"press on a title, release on an item", {Down({1, 0}), Up({3, 3})}, {101}},
        {"a second click on the open title closes",
         {Down({1, 0}), Up({1, 0}), Down({2, 0}), Up({2, 0}), Key(kbEnter)},
         {}},
        {"click elsewhere closes",
         {Down({1, 0}), Up({1, 0}), Down({60, 12}), Up({60, 12}), Key(kbEnter)},
         {}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.What);
        program_.Commands.clear();
        Run(c.Events);
        EXPECT_EQ(program_.Commands, c.Commands);
        // All cases use the same program, so a menu left open would change what the next case's
        // keys do.
        EXPECT_EQ(static_cast<TMenuBar*>(program_.MenuBar())->OpenMenu(), -1);
    }
}

TEST_F(MenuTest, DisabledItemsCannotBeChosen) {
    program_.DisableCommands({101, 103});
    // With 101 and 103 off, Down goes from 100 to 102. End lands on 104, and Up passes both 103
    // and the line above it to reach 125. Where nothing is chosen with the menu open, a final Esc
    // closes it for the next case.
    const std::vector<MenuCase> cases = {
        {"Down skips it", {Key(kbF10), Key(kbDown), Key(kbEnter)}, {102}},
        {"Up skips it", {Key(kbF10), Key(kbEnd), Key(kbUp), Key(kbEnter)}, {125}},
        {"its hot letter", {Key(kbF10), Char('d'), Char('m'), Key(kbEsc)}, {}},
        {"a click", {Key(kbF10), Down({3, 3}), Up({3, 3}), Key(kbEnter), Key(kbEsc)}, {}},
        {"its key code", {Key(kbAltX)}, {}},
        {"its key code in an open menu", {Key(kbF10), Key(kbAltX), Key(kbEsc)}, {}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.What);
        program_.Commands.clear();
        Run(c.Events);
        EXPECT_EQ(program_.Commands, c.Commands);
    }
}

}  // namespace
