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
    TPoint at = FindOnScreen(term, item);
    ASSERT_GE(at.y, 0) << item << "\n" << term.RowText(1);
    if (!key.empty()) {
        EXPECT_NE(term.RowText(at.y).find(key), std::string::npos) << term.RowText(at.y);
    }
}

TEST_F(MenusTest, MenuBarSubMenusAndStatusLineShowEveryText) {
    WriteIniFixture(dir.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    Then([&] {
        std::string top = term.RowText(0);
        EXPECT_NE(top.find("Optionen"), std::string::npos) << top;
        EXPECT_NE(top.find("Über"), std::string::npos) << top;
        std::string status = term.RowText(24);
        for (std::string_view text :
             {"Alt-X Beenden mit Speichern", "Alt-F4 Beenden ohne Speichern", "F1 Über ZUX"})
            EXPECT_NE(status.find(text), std::string::npos) << status;
        EXPECT_EQ(status.find("F10"), std::string::npos) << status;
        // The invisible status key F10 opens the menu bar.
        term.PushKey(kbF10);
    });
    Then([&] {
        ExpectItem(term, "Analyseoptionen...", "");
        ExpectItem(term, "Dateipfade...", "");
        ExpectItem(term, "Reportoptionen...", "");
        ExpectItem(term, "INI-Datei neu erstellen...", "");
        ExpectItem(term, "Beenden mit speichern", "Alt+X");
        ExpectItem(term, "Beenden ohne speichern", "Alt+F4");
        EXPECT_FALSE(ScreenHas(term, "Über ZUX..."));
        term.PushKey(kbRight);
    });
    Then([&] {
        ExpectItem(term, "Über ZUX...", "F1");
        EXPECT_FALSE(ScreenHas(term, "Analyseoptionen..."));
        term.PushKey(kbEsc);
    });
    ThenQuit();
    app->Run();
}

// Records the commands that reach the application and keeps the four INI
// commands from running their dialogs or writing a file.
class TRecordingApp : public TConfigApp {
  public:
    using TConfigApp::TConfigApp;
    std::vector<uint16_t> seen;
    void HandleEvent(TEvent& event) override {
        if (event.what == evCommand) {
            uint16_t c = event.message.command;
            seen.push_back(c);
            if (c >= cmAnalysisOptions && c <= cmSaveAndExit) {
                ClearEvent(event);
                return;
            }
        }
        TConfigApp::HandleEvent(event);
    }
    bool Saw(uint16_t c) const { return std::find(seen.begin(), seen.end(), c) != seen.end(); }
};

class IniCommandsTest : public AppTest, public ::testing::WithParamInterface<bool> {};

// Every way to reach one of the four INI commands: key code, status-line
// click, menu hot letter, menu click.
TEST_P(IniCommandsTest, DisabledUntilEnabledByEveryWay) {
    const bool enabled = GetParam();
    auto clickText = [](THeadlessTerminal& t, std::string_view text) {
        TPoint p = FindOnScreen(t, text);
        ASSERT_GE(p.x, 0) << text;
        t.PushClick({p.x + 1, p.y});
    };
    struct TCase {
        const char* name;
        uint16_t command;
        std::function<void(THeadlessTerminal&)> open;
        std::function<void(THeadlessTerminal&)> choose;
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

    TRecordingApp app(term, term, [this] { return now; });
    ASSERT_NE(app.MissingIniDialog(), nullptr);
    if (enabled)
        app.EnableIniCommands();
    for (const TCase& c : cases) {
        if (c.open)
            Then([&] { c.open(term); });
        Then([&] { c.choose(term); });
        Then([&] {
            EXPECT_EQ(app.Saw(c.command), enabled) << c.name;
            app.seen.clear();
            // Closes a menu left open by a refused choice.
            if (c.open && !enabled)
                term.PushKey(kbEsc);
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
        TPoint p = FindOnScreen(term, text);
        EXPECT_GE(p.x, 0) << text;
        return p.x < 0 ? TAttr{0} : term.CellAt(p.x + 1, p.y).attr;
    };
    auto check = [&](bool enabled) {
        auto expect = [&](std::string_view text, bool iniCommand) {
            bool greyed = attrAt(text) == Colors::MenuDisabled;
            EXPECT_EQ(greyed, iniCommand && !enabled) << text;
        };
        expect("Alt-X Beenden", true);
        expect("Alt-F4 Beenden", false);
        expect("Analyseoptionen...", true);
        expect("Dateipfade...", true);
        expect("Reportoptionen...", true);
        expect("Beenden mit speichern", true);
        expect("INI-Datei neu erstellen...", false);
        expect("Beenden ohne speichern", false);
    };
    Then([&] { term.PushKey(kbF10); });
    Then([&] {
        check(false);
        term.PushKey(kbEsc);
    });
    Then([&] {
        app->EnableIniCommands();
        term.PushKey(kbF10);
    });
    Then([&] {
        check(true);
        term.PushKey(kbEsc);
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

}  // namespace
