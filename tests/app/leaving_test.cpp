// SPDX-License-Identifier: MIT
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "config/ini_location.h"
#include "tests/app/app_support.h"
#include "tests/support/path_shown.h"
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
        [&] { term_.PushChar(U'n'); },
        [&] { term_.PushAlt('N'); },
        [&] { term_.PushKey(kbEsc); },
    };
    for (const auto& refuse : refusals) {
        Then([&] { term_.PushKey(kbAltF4); });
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
    Then([&] { term_.PushKey(kbAltF4); });
    Then([&] { term_.PushChar(U'j'); });
    app->Run();
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(app->State().Record, before);
    EXPECT_TRUE(DirIsEmpty(dir_.Path()));
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void PutBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Another program writes the file while the editor has it open: Alt+X asks
// first. Nein goes back with the edits and writes nothing; Ja writes them,
// the other program's version becoming the backup. Without edits nothing is
// written over the newer file.
TEST_F(LeavingTest, FileChangedOnDiskIsNotOverwrittenWithoutAsking) {
    const std::string path = dir_.Sub("ZENTROVA.INI");
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        WriteIniFixture(path, SampleRecord());
        std::filesystem::remove(dir_.Sub("ZENTROVA.BAK"));
        auto app = MakeApp();
        ASSERT_EQ(app->State().Record.IniPath, path);
        const std::string other = Bytes(path) + "; von einem anderen Programm\r\n";
        PutBytes(path, other);
        app->State().Record.GraphicsOpts ^= 1;
        const TSettings edited = app->State().Record;
        Then([&] { term_.PushKey(kbAltX); });
        Then([&] {
            ASSERT_EQ(TopTitle(*app), "Bestätigung");
            EXPECT_NE(TopTexts(*app).find("von einem anderen Programm geändert"), std::string::npos)
                << TopTexts(*app);
            EXPECT_NE(TopTexts(*app).find("ZENTROVA.BAK"), std::string::npos);
            term_.PushChar(overwrite ? U'j' : U'n');
        });
        if (!overwrite) {
            Then([&] {
                EXPECT_NE(TopTitle(*app), "Bestätigung");
                EXPECT_EQ(app->State().Record, edited);
                EXPECT_EQ(Bytes(path), other);
                EXPECT_FALSE(std::filesystem::exists(dir_.Sub("ZENTROVA.BAK")));
                term_.PushKey(kbAltF4);
            });
            Then([&] { term_.PushChar(U'j'); });
        }
        app->Run();
        EXPECT_TRUE(StepsDone());
        if (overwrite) {
            EXPECT_EQ(Bytes(dir_.Sub("ZENTROVA.BAK")), other);
            TSettings back;
            back.IniPath = path;
            TFakeIniUi ui;
            ASSERT_EQ(ReadIniFile(ui, back), TReadResult::Ok);
            EXPECT_EQ(back.GraphicsOpts, edited.GraphicsOpts);
        } else {
            EXPECT_EQ(Bytes(path), other);
        }
    }
    // No edits: Alt+X leaves the newer file as it is, without a question.
    WriteIniFixture(path, SampleRecord());
    auto app = MakeApp();
    const std::string other = Bytes(path) + "; neuer\r\n";
    PutBytes(path, other);
    Then([&] { term_.PushKey(kbAltX); });
    app->Run();
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(Bytes(path), other);
    ASSERT_TRUE(app->FinalSave());
    EXPECT_EQ(app->FinalSave()->Outcome, TSaveOutcome::ChangedOnDisk);
}

// A save that fails shows its box and leaves the user in the editor with
// every edit; once the cause is mended, Alt+X saves and ends the run.
TEST_F(LeavingTest, FailedSaveKeepsRunningWithTheEdits) {
    const std::string sub = dir_.Sub("daten");
    ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
    WriteIniFixture(sub + "/ZENTROVA.INI", SampleRecord());
    ASSERT_EQ(::chdir(sub.c_str()), 0);
    auto app = MakeApp();
    ASSERT_EQ(app->State().Record.IniPath, sub + "/ZENTROVA.INI");
    ASSERT_EQ(::chdir(dir_.Path().c_str()), 0);
    std::filesystem::remove_all(sub);

    app->State().Record.GraphicsOpts = 0x0005;
    app->State().Record.ExtraFileNames[0] = "EDITED.TXT";
    const TSettings edited = app->State().Record;
    Then([&] { term_.PushKey(kbAltX); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Fehler");
        EXPECT_TRUE(IsMessageNaming(TopTexts(*app),
                                    "Fehler beim Erstellen der Datei ZENTROVA.INI!\n",
                                    sub + "/ZENTROVA.INI", "\nDas Verzeichnis existiert nicht."))
            << TopTexts(*app);
        term_.PushKey(kbEnter);
    });
    Then([&] {
        EXPECT_NE(TopTitle(*app), "Fehler");
        EXPECT_EQ(app->State().Record, edited);
        ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
        term_.PushKey(kbAltX);
    });
    // The file it was loaded from is gone: asked before a new one is made.
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Bestätigung");
        EXPECT_NE(TopTexts(*app).find("wurde gelöscht"), std::string::npos) << TopTexts(*app);
        term_.PushChar(U'j');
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
