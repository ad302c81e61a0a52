// SPDX-License-Identifier: MIT
#include "tui/controls/status_line.h"

#include "fixture.h"
#include "tui/controls/button.h"
#include "tui/core/colors.h"

namespace {

// Checks which keys the status line shows, how it greys them, and that a key press or a click
// turns into the key's command. Each definition covers a range of help contexts and lists its
// keys; this one spans 0 to 0xFFFF. Keys with an empty text are not drawn but still work. The
// tests run whole programs on a headless terminal, with the status line in the bottom row, and
// read back that row or the list of commands.
std::vector<TStatusDef> StatusDefs() {
    return {{0,
             0xFFFF,
             {{"~Alt-X~ Beenden mit Speichern", kbAltX, 103},
              {"~Alt-F4~ Beenden ohne Speichern", kbAltF4, 104},
              {"~F1~ Über ZUX", kbF1, 105},
              {"", kbF10, cmMenu},
              {"", kbF5, cmOK}}}};
}

// A single item, so that F10 followed by Enter can give only command 100.
std::vector<TMenuItem> OneMenu() {
    return {TMenuItem::SubMenuItem("~O~ptionen", {TMenuItem::CommandItem("~A~nalyse...", 100)})};
}

class StatusLineTest : public ControlsTest {
  protected:
    StatusLineTest() : app_(term_, OneMenu(), StatusDefs()) {}
    void RunApp(const std::vector<TEvent>& events) {
        for (const TEvent& e : events) term_.Push(e);
        term_.PushCommand(cmQuit);
        app_.Run();
        // Draws once more after the program has ended, so the terminal shows the final state.
        app_.Redraw();
    }
    TTestProgram app_;
};

TEST_F(StatusLineTest, DrawsVisibleKeysAndGreysDisabledOnes) {
    app_.DisableCommands({104});
    app_.Redraw();
    // Each key takes its text plus a blank on either side: 29, 31 and 13 cells, which start at 0,
    // 29 and 60 and make 73 in all.
    EXPECT_EQ(term_.Text(0, 24, 73),
              " Alt-X Beenden mit Speichern  Alt-F4 Beenden ohne Speichern  F1 Über ZUX ");
    EXPECT_EQ(term_.Text(73, 24, 7), "       ");
    EXPECT_EQ(term_.CellAt(0, 24).Attr, Colors::MenuNormal);
    EXPECT_EQ(term_.CellAt(1, 24).Attr, Colors::MenuShortcut);
    EXPECT_EQ(term_.CellAt(5, 24).Attr, Colors::MenuShortcut);
    EXPECT_EQ(term_.CellAt(6, 24).Attr, Colors::MenuNormal);
    // Covers the whole second key, blanks included: when disabled, even its Alt-F4 loses the
    // shortcut colour.
    for (int x = 29; x < 60; ++x) EXPECT_EQ(term_.CellAt(x, 24).Attr, Colors::MenuDisabled) << x;
    EXPECT_EQ(term_.CellAt(61, 24).Attr, Colors::MenuShortcut);
    EXPECT_EQ(term_.CellAt(63, 24).Attr, Colors::MenuNormal);
}

TEST_F(StatusLineTest, KeysBecomeTheirCommands) {
    struct Case {
        const char* What;
        std::vector<TEvent> Events;
        std::vector<uint16_t> Commands;
    };
    // The click columns follow from the layout: 65 lies in the F1 key (60 to 72), 33 in the
    // disabled Alt-F4 key (29 to 59) and 77 behind the last one. F10 becomes cmMenu, which opens
    // the menu, so only the 100 chosen by Enter is recorded.
    const std::vector<Case> cases = {
        {"visible keys", {Key(kbAltX), Key(kbF1)}, {103, 105}},
        {"a disabled key is dead", {Key(kbAltF4)}, {}},
        {"an invisible key works", {Key(kbF10), Key(kbEnter)}, {100}},
        {"a click on a key", {Down({65, 24}), Up({65, 24})}, {105}},
        {"a click on a disabled key", {Down({33, 24}), Up({33, 24})}, {}},
        {"a click released elsewhere", {Down({65, 24}), Up({10, 10})}, {}},
        {"a click past the last key", {Down({77, 24}), Up({77, 24})}, {}},
    };
    app_.DisableCommands({104});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        app_.Commands.clear();
        RunApp(c.Events);
        EXPECT_EQ(app_.Commands, c.Commands);
    }
}

TEST_F(StatusLineTest, KeysReachAModalDialog) {
    auto dialog = std::make_unique<TDialog>(TRect(0, 0, 30, 8), "Modal");
    // The default button gives cmYes, so a result of cmOK can only have come from the F5 key of
    // the status line.
    dialog->Insert(std::make_unique<TButton>(TRect(2, 4, 12, 6), "~J~a", cmYes, bfDefault));
    term_.PushKey(kbAltX);  // becomes 103, which the dialog ignores
    term_.PushKey(kbF5);    // becomes cmOK, which ends it
    EXPECT_EQ(app_.ExecDialog(std::move(dialog)).Command, cmOK);
    // The 103 made from Alt-X stayed with the dialog; the program behind it never recorded it.
    EXPECT_TRUE(app_.Commands.empty());
}

// A key that names a width shows its text only on a wider line and only
// whole; it works on any width, by key, and by click where it shows.
TEST(StatusLineWidthTest, WideKeysShowOnlyWhereTheyFitWhole) {
    // The fourth value is the width the line must exceed, so F2 stays hidden at 20 although its
    // text would end at cell 17. F3 would need cells 18 to 26, too many for a line of 21.
    const std::vector<TStatusDef> defs = {
        {0,
         0xFFFF,
         {{"~F1~ Eins", kbF1, 101}, {"~F2~ Zwei", kbF2, 102, 20}, {"~F3~ Drei", kbF3, 103, 20}}}};
    const struct {
        int width;
        std::string row;
    } cases[] = {
        {20, " F1 Eins            "},
        {21, " F1 Eins  F2 Zwei   "},  // "F3 Drei" would end past the edge
        {30, " F1 Eins  F2 Zwei  F3 Drei   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        THeadlessTerminal term(c.width, 10);
        TTestProgram app(term, {}, defs);
        app.Redraw();
        EXPECT_EQ(term.Text(0, 9, static_cast<int>(c.row.size())), c.row);
        term.PushKey(kbF3);
        // Column 13 lies within the F2 key, which takes cells 9 to 17 when it is shown.
        term.Push(Down({13, 9}));
        term.Push(Up({13, 9}));
        term.PushCommand(cmQuit);
        app.Run();
        const std::vector<uint16_t> clicked{103, 102};
        const std::vector<uint16_t> keyOnly{103};
        // F3 was pushed before the click, so 103 comes first. It arrives at every width, while 102
        // needs the key to be visible.
        EXPECT_EQ(app.Commands, c.width > 20 ? clicked : keyOnly);
    }
}

// A window in front that names no help context is a plain window: the keys
// of the desktop behind it are not its keys.
TEST(StatusLineContextTest, PlainWindowHasItsOwnKeys) {
    // The entry for plain windows stands before the one that spans 0 to 0xFFFF. Context 7 falls
    // into the wide range and gets the F1 key.
    const std::vector<TStatusDef> defs = {
        {hcPlainWindow, hcPlainWindow, {{"~F2~ Fenster", kbF2, 102}}},
        {0, 0xFFFF, {{"~F1~ Eins", kbF1, 101}}},
    };
    const struct {
        const char* front;
        uint16_t context;
        std::string row;
    } cases[] = {
        {"desktop", 0, " F1 Eins "},
        {"plain window", 0, " F2 Fenster "},
        {"window with a context", 7, " F1 Eins "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.front);
        THeadlessTerminal term(40, 10);
        TTestProgram app(term, {}, defs);
        // Compared as a string_view, because == on two const char pointers would compare
        // addresses.
        if (std::string_view(c.front) != "desktop") {
            auto window = std::make_unique<TWindow>(TRect(0, 0, 20, 6), "W");
            // Set before the insert, which moves the window away and leaves this pointer empty.
            window->HelpCtx = c.context;
            app.Desktop()->Insert(std::move(window));
        }
        app.Redraw();
        EXPECT_EQ(term.Text(0, 9, static_cast<int>(c.row.size())), c.row);
    }
}

}  // namespace
