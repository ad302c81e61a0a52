#include <sys/stat.h>

#include <filesystem>

#include "config/ini_location.h"
#include "tests/app/app_support.h"
#include "tui/core/keys.h"

namespace {

using LeavingTest = AppTest;

constexpr std::string_view kExitQuestion = "Beenden ohne Änderungen zu speichern ?";

bool DirIsEmpty(const std::string& path) {
    return std::filesystem::is_empty(path);
}

// Alt+F4 answered with Nein or Esc changes nothing; Ja ends the run and
// writes nothing.
TEST_F(LeavingTest, ExitWithoutSavingEndsOnlyOnJa) {
    auto app = MakeApp();
    app->EnableIniCommands();
    app->State().Record.GraphicsOpts = 0x1234;
    const TSettings before = app->State().Record;
    const std::vector<std::function<void()>> refusals = {
        [&] { term.PushChar(U'n'); },
        [&] { term.PushAlt('N'); },
        [&] { term.PushKey(kbEsc); },
    };
    for (const auto& refuse : refusals) {
        Then([&] { term.PushKey(kbAltF4); });
        Then([&] {
            ASSERT_EQ(TopTitle(*app), "Bestätigung");
            EXPECT_EQ(TopTexts(*app), kExitQuestion);
            refuse();
        });
        Then([&] {
            EXPECT_NE(TopTitle(*app), "Bestätigung");
            EXPECT_EQ(app->State().Record, before);
        });
    }
    Then([&] { term.PushKey(kbAltF4); });
    Then([&] { term.PushChar(U'j'); });
    app->Run();
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(app->State().Record, before);
    EXPECT_TRUE(DirIsEmpty(dir.Path()));
}

// A save that fails shows its box and leaves the user in the editor with
// every edit; once the cause is mended, Alt+X saves and ends the run.
TEST_F(LeavingTest, FailedSaveKeepsRunningWithTheEdits) {
    const std::string sub = dir.Sub("daten");
    ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
    WriteIniFixture(sub + "/ZENTROVA.INI", SampleRecord());
    ASSERT_EQ(::chdir(sub.c_str()), 0);
    auto app = MakeApp();
    ASSERT_EQ(app->State().Record.IniPath, sub + "/ZENTROVA.INI");
    ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
    std::filesystem::remove_all(sub);

    app->State().Record.GraphicsOpts = 0x0005;
    app->State().Record.ExtraFileNames[0] = "EDITED.TXT";
    const TSettings edited = app->State().Record;
    Then([&] { term.PushKey(kbAltX); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Fehler");
        EXPECT_EQ(TopTexts(*app), "Fehler beim Erstellen der Datei ZENTROVA.INI!\n" + sub +
                                      "/ZENTROVA.INI\nDas Verzeichnis existiert nicht.");
        term.PushKey(kbEnter);
    });
    Then([&] {
        EXPECT_NE(TopTitle(*app), "Fehler");
        EXPECT_EQ(app->State().Record, edited);
        ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
        term.PushKey(kbAltX);
    });
    app->Run();
    EXPECT_TRUE(StepsDone());
    TSettings back;
    back.IniPath = sub + "/ZENTROVA.INI";
    TFakeIniUi ui;
    ASSERT_EQ(ReadIniFile(ui, back), TReadResult::Ok);
    EXPECT_EQ(back.GraphicsOpts & 0x000F, 0x0005);
    EXPECT_EQ(back.ExtraFileNames[0], "EDITED.TXT");
}

}  // namespace
