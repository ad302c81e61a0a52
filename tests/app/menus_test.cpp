// SPDX-License-Identifier: MIT
#include <algorithm>
#include <functional>

#include "app/commands.h"
#include "tests/app/app_support.h"
#include "tui/core/colors.h"
#include "tui/core/keys.h"

namespace {

using MenusTest = AppTest;

// The row on which a text stands must also hold the key text.
void ExpectItem(const THeadlessTerminal& term, std::string_view item, std::string_view key) {
    // A missing text gives row -1, and ASSERT_GE returns before that row is read. The text's first
    // place from the top counts.
    TPoint at = FindOnScreen(term, item);
    ASSERT_GE(at.Y, 0) << item << "\n" << term.RowText(1);
    if (!key.empty()) {
        EXPECT_NE(term.RowText(at.Y).find(key), std::string::npos) << term.RowText(at.Y);
    }
}

TEST_F(MenusTest, MenuBarSubMenusAndStatusLineShowEveryText) {
    // With a file in the current directory the missing-INI dialog does not open, so the keys go to
    // the menu.
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    Then([&] {
        std::string top = term_.RowText(0);
        EXPECT_NE(top.find("Optionen"), std::string::npos) << top;
        EXPECT_NE(top.find("Über"), std::string::npos) << top;
        // The last of the terminal's 25 rows.
        std::string status = term_.RowText(24);
        for (std::string_view text :
             {"Alt-X Beenden mit Speichern", "Alt-F4 Beenden ohne Speichern", "F1 Über ZUX"})
            EXPECT_NE(status.find(text), std::string::npos) << status;
        EXPECT_EQ(status.find("F10"), std::string::npos) << status;
        // The invisible status key F10 opens the menu bar.
        term_.PushKey(kbF10);
    });
    Then([&] {
        ExpectItem(term_, "Analyseoptionen...", "");
        ExpectItem(term_, "Dateipfade...", "");
        ExpectItem(term_, "Reportoptionen...", "");
        ExpectItem(term_, "INI-Datei neu erstellen...", "");
        ExpectItem(term_, "Beenden mit speichern", "Alt+X");
        ExpectItem(term_, "Beenden ohne speichern", "Alt+F4");
        // The dots are needed: the status line shows "F1 Über ZUX" while this menu is open, and a
        // search without them would find that.
        EXPECT_FALSE(ScreenHas(term_, "Über ZUX..."));
        term_.PushKey(kbRight);
    });
    Then([&] {
        ExpectItem(term_, "Über ZUX...", "F1");
        EXPECT_FALSE(ScreenHas(term_, "Analyseoptionen..."));
        term_.PushKey(kbEsc);
    });
    ThenQuit();
    app->Run();
}

// Records the commands that reach the application and keeps the four INI
// commands from running their dialogs or writing a file.
class TRecordingApp : public TConfigApp {
  public:
    using TConfigApp::TConfigApp;
    // In order of arrival, duplicates kept; the test empties it after each case.
    std::vector<uint16_t> Seen;
    void HandleEvent(TEvent& event) override {
        if (event.What == evCommand) {
            uint16_t c = event.Message.Command;
            Seen.push_back(c);
            // Relies on the INI commands being numbered without strangers between
            // cmAnalysisOptions and cmSaveAndExit; another command given a number in this range
            // would be swallowed too. The event is cleared here because a dialog would take the
            // input meant for the next case, and saving would end the run.
            if (c >= cmAnalysisOptions && c <= cmSaveAndExit) {
                ClearEvent(event);
                return;
            }
        }
        // Everything else goes on to the application, so that menus open and cmQuit still ends the
        // run.
        TConfigApp::HandleEvent(event);
    }
    bool Saw(uint16_t c) const { return std::find(Seen.begin(), Seen.end(), c) != Seen.end(); }
};

// The parameter tells whether the INI commands are enabled before the run; false leaves them as
// they are at the start.
class IniCommandsTest : public AppTest, public ::testing::WithParamInterface<bool> {};

// Every way to reach one of the four INI commands: key code, status-line
// click, menu hot letter, menu click.
TEST_P(IniCommandsTest, DisabledUntilEnabledByEveryWay) {
    const bool enabled = GetParam();
    auto clickText = [](THeadlessTerminal& t, std::string_view text) {
        TPoint p = FindOnScreen(t, text);
        ASSERT_GE(p.X, 0) << text;
        t.PushClick({p.X + 1, p.Y});
    };
    // Open is null where no menu has to be opened first. It is a step of its own, since the menu
    // must be on the screen before Choose can click in it or send it a letter.
    struct TCase {
        const char* Name;
        uint16_t Command;
        std::function<void(THeadlessTerminal&)> Open;
        std::function<void(THeadlessTerminal&)> Choose;
    };
    const std::vector<TCase> cases = {
        {"Alt+X", cmSaveAndExit, nullptr, [](THeadlessTerminal& t) { t.PushKey(kbAltX); }},
        {"status click", cmSaveAndExit, nullptr,
         [&](THeadlessTerminal& t) { clickText(t, "Alt-X Beenden"); }},
        {"hot letter A", cmAnalysisOptions, [](THeadlessTerminal& t) { t.PushKey(kbF10); },
         [](THeadlessTerminal& t) { t.PushChar(U'a'); }},
        {"hot letter D", cmFilePaths, [](THeadlessTerminal& t) { t.PushKey(kbF10); },
         [](THeadlessTerminal& t) { t.PushChar(U'd'); }},
        {"hot letter R", cmReportOptions, [](THeadlessTerminal& t) { t.PushKey(kbF10); },
         [](THeadlessTerminal& t) { t.PushChar(U'r'); }},
        {"hot letter M", cmSaveAndExit, [](THeadlessTerminal& t) { t.PushKey(kbF10); },
         [](THeadlessTerminal& t) { t.PushChar(U'm'); }},
        {"menu click", cmAnalysisOptions, [&](THeadlessTerminal& t) { clickText(t, "Optionen"); },
         [&](THeadlessTerminal& t) { clickText(t, "Analyseoptionen..."); }},
        // Last: with the INI items disabled, Enter lands on the first enabled
        // item, "INI-Datei neu erstellen...", whose notice the Esc closes.
        {"Enter", cmAnalysisOptions, [](THeadlessTerminal& t) { t.PushKey(kbF10); },
         [](THeadlessTerminal& t) { t.PushKey(kbEnter); }},
    };

    // Made here and not by MakeApp, which would give a plain TConfigApp. The fresh directory holds
    // no INI file, so the commands start disabled; the open dialog confirms that.
    TRecordingApp app(term_, term_, [this] { return now_; });
    ASSERT_NE(app.MissingIniDialog(), nullptr);
    if (enabled)
        app.EnableIniCommands();
    // This loop only queues the steps. They refer to the elements of cases, which therefore must
    // stay in place until Run returns.
    for (const TCase& c : cases) {
        if (c.Open)
            Then([&] { c.Open(term_); });
        Then([&] { c.Choose(term_); });
        Then([&] {
            EXPECT_EQ(app.Saw(c.Command), enabled) << c.Name;
            // Several cases expect the same command, cmSaveAndExit for Alt+X, the status click and
            // the letter M; without clearing, an earlier case could satisfy a later one.
            app.Seen.clear();
            // Closes a menu left open by a refused choice.
            if (c.Open && !enabled)
                term_.PushKey(kbEsc);
        });
    }
    ThenQuit();
    app.Run();
    EXPECT_TRUE(StepsDone());
}

INSTANTIATE_TEST_SUITE_P(State, IniCommandsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Enabled" : "Disabled"; });

// The four items and the Alt+X key look disabled; the rest does not.
TEST_F(MenusTest, DisabledItemsAreDrawnGreyed) {
    auto app = MakeApp();
    auto attrAt = [&](std::string_view text) {
        // The second cell is read, as the first letter is the hot letter in items such as
        // "Analyseoptionen..." and may have a colour of its own. A text that is not found is
        // reported, and the column -1 is never read.
        TPoint p = FindOnScreen(term_, text);
        EXPECT_GE(p.X, 0) << text;
        return p.X < 0 ? TAttr{0} : term_.CellAt(p.X + 1, p.Y).Attr;
    };
    auto check = [&](bool enabled) {
        auto expect = [&](std::string_view text, bool iniCommand) {
            bool greyed = attrAt(text) == Colors::MenuDisabled;
            // Checked in both directions: "Dateipfade..." has to be grey in the first check and
            // not in the second, "Alt-F4 Beenden" in neither.
            EXPECT_EQ(greyed, iniCommand && !enabled) << text;
        };
        // A disabled status-line entry is drawn in the same colour as a disabled menu item, so one
        // comparison serves both.
        expect("Alt-X Beenden", true);
        expect("Alt-F4 Beenden", false);
        expect("Analyseoptionen...", true);
        expect("Dateipfade...", true);
        expect("Reportoptionen...", true);
        expect("Beenden mit speichern", true);
        expect("INI-Datei neu erstellen...", false);
        expect("Beenden ohne speichern", false);
    };
    Then([&] { term_.PushKey(kbF10); });
    Then([&] {
        check(false);
        term_.PushKey(kbEsc);
    });
    Then([&] {
        // Switched while the menu is closed, so the second check sees a newly opened one. No file
        // is needed for it.
        app->EnableIniCommands();
        term_.PushKey(kbF10);
    });
    Then([&] {
        check(true);
        term_.PushKey(kbEsc);
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

}  // namespace
