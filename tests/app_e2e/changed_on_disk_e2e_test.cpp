// SPDX-License-Identifier: MIT
// The editor and another writer on one file, on a pseudo terminal: the
// question before a file changed on disk is written over, both answers, the
// file and its backup after each; a save past the file-size limit.
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <thread>

#include "config/ini_format.h"
#include "tests/app_e2e/zux_run.h"

namespace {

constexpr std::string_view kChanged = "von einem anderen Programm geändert";

// The default file with one key line's value replaced.
std::string WithValue(std::string bytes, const std::string& key, const std::string& value) {
    const size_t at = bytes.find("\r\n" + key + "=");
    EXPECT_NE(at, std::string::npos) << key;
    const size_t from = at + 2 + key.size() + 1;
    bytes.replace(from, bytes.find("\r\n", from) - from, value);
    return bytes;
}

class ChangedOnDisk : public TZuxRun {
  protected:
    void SetUp() override {
        TZuxRun::SetUp();
        original_ = FormatIniFile(DefaultRecord());
        WriteBytes(Ini(), original_);
    }
    std::string Ini() const { return Sub("ZENTROVA.INI"); }
    std::string Backup() const { return Sub("ZENTROVA.BAK"); }
    TNoTtyRun Set(const std::string& pair) {
        return RunWithoutTty(ZUX_BINARY, {"set", pair}, dir_.string());
    }
    // The first check box of "Grafikoptionen" switched off, back on the
    // desktop.
    void EditGraphics(TTermSession& s) {
        ASSERT_TRUE(s.WaitForText("Beenden mit Speichern")) << s.Screen();
        s.Key("Alt+O");
        ASSERT_TRUE(s.WaitForText("Analyseoptionen"));
        s.Type("a");
        ASSERT_TRUE(s.WaitForText("Analyseauswahl")) << s.Screen();
        s.Key("Alt+G");
        ASSERT_TRUE(s.WaitForText("Grafikkartenerkennung")) << s.Screen();
        s.Key("Space");
        s.Key("Alt+O");
        ASSERT_TRUE(s.WaitUntil(
            [&] { return s.Screen().find("Grafikkartenerkennung") == std::string::npos; }));
        s.Key("Esc");
        ASSERT_TRUE(
            s.WaitUntil([&] { return s.Screen().find("Analyseauswahl") == std::string::npos; }));
    }
    bool EndsCleanly() {
        int status = 0;
        return session_->WaitExit(5000, &status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::string original_;
};

// zux set changes the file while the editor has it open with an edit: Alt+X
// asks. "Nein" goes back with the edit and writes nothing, the question comes
// again on the next Alt+X; "Ja" writes the editor's record and keeps the
// other version as the backup.
TEST_F(ChangedOnDisk, AltXAsksAndBothAnswersDoWhatTheySay) {
    const std::string edited = WithValue(original_, "Grafikkartenerkennung", "Nein");
    const std::string bySet = WithValue(original_, "Mainboard......", "Nein");
    TTermSession& s = Start();
    ASSERT_NO_FATAL_FAILURE(EditGraphics(s));
    const TNoTtyRun set = Set("Mainboard=Nein");
    ASSERT_EQ(set.ExitCode, 0) << set.Err;
    ASSERT_EQ(ReadBytes(Ini()), bySet);
    ASSERT_EQ(ReadBytes(Backup()), original_);

    s.Key("Alt+X");
    ASSERT_TRUE(s.WaitForText(kChanged)) << s.Screen();
    EXPECT_TRUE(s.WaitForText("ZENTROVA.BAK")) << s.Screen();
    s.Type("n");
    ASSERT_TRUE(s.WaitUntil([&] { return s.Screen().find(kChanged) == std::string::npos; }));
    EXPECT_TRUE(s.Running());
    EXPECT_EQ(ReadBytes(Ini()), bySet);
    EXPECT_EQ(ReadBytes(Backup()), original_);

    s.Key("Alt+X");
    ASSERT_TRUE(s.WaitForText(kChanged)) << s.Screen();
    s.Type("j");
    ASSERT_TRUE(EndsCleanly());
    EXPECT_EQ(ReadBytes(Ini()), edited);
    EXPECT_EQ(ReadBytes(Backup()), bySet);
}

// Ctrl+S over a file another program changed: the question's default is
// "Nein", so Enter keeps the other program's file and the edit; J writes.
TEST_F(ChangedOnDisk, CtrlSQuestionDefaultsToKeepingTheOtherFile) {
    const std::string edited = WithValue(original_, "Grafikkartenerkennung", "Nein");
    const std::string bySet = WithValue(original_, "Mainboard......", "Nein");
    TTermSession& s = Start();
    ASSERT_NO_FATAL_FAILURE(EditGraphics(s));
    ASSERT_EQ(Set("Mainboard=Nein").ExitCode, 0);

    s.Key("Ctrl+S");
    ASSERT_TRUE(s.WaitForText(kChanged)) << s.Screen();
    s.Key("Enter");
    ASSERT_TRUE(s.WaitUntil([&] { return s.Screen().find(kChanged) == std::string::npos; }));
    EXPECT_TRUE(s.Running());
    EXPECT_TRUE(ReadBytes(Ini()) == bySet) << "Enter wrote over the other program's file";

    s.Key("Ctrl+S");
    ASSERT_TRUE(s.WaitForText(kChanged)) << s.Screen();
    s.Type("J");
    ASSERT_TRUE(s.WaitUntil([&] { return s.Screen().find(kChanged) == std::string::npos; }));
    ASSERT_TRUE(s.WaitUntil([&] { return ReadBytes(Ini()) == edited; })) << s.Screen();
    EXPECT_EQ(ReadBytes(Backup()), bySet);
}

// A run of the editor without edits writes nothing over a newer file and
// says so on the shell.
TEST_F(ChangedOnDisk, RunWithoutEditsLeavesTheNewerFile) {
    TTermSession& s = Start();
    ASSERT_TRUE(s.WaitForText("Beenden mit Speichern")) << s.Screen();
    ASSERT_EQ(Set("Mainboard=Nein").ExitCode, 0);
    const std::string bySet = ReadBytes(Ini());
    s.Key("Alt+X");
    ASSERT_TRUE(EndsCleanly());
    EXPECT_EQ(ReadBytes(Ini()), bySet);
    EXPECT_EQ(ReadBytes(Backup()), original_);
    EXPECT_NE(s.Screen().find("nicht geschrieben"), std::string::npos) << s.Screen();
}

// The editor's save and a `zux set` at the same moment: whichever comes
// second either builds on the first (set waits for the lock, then reads) or
// asks (the editor finds the file changed). No change is lost unasked.
TEST_F(ChangedOnDisk, EditorSaveRacingASetLosesNothing) {
    int asked = 0;
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        WriteBytes(Ini(), original_);
        std::filesystem::remove(Backup());
        TTermSession& s = Start();
        ASSERT_NO_FATAL_FAILURE(EditGraphics(s));
        TNoTtyRun set;
        std::thread other([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(round));
            set = Set("Mainboard=Nein");
        });
        s.Key("Alt+X");
        other.join();
        ASSERT_EQ(set.ExitCode, 0) << set.Err;
        const std::string both = WithValue(WithValue(original_, "Grafikkartenerkennung", "Nein"),
                                           "Mainboard......", "Nein");
        int status = 0;
        if (!s.WaitExit(1000, &status)) {
            ASSERT_TRUE(s.WaitForText(kChanged)) << s.Screen();
            ++asked;
            s.Type("j");
            ASSERT_TRUE(EndsCleanly());
            EXPECT_EQ(ReadBytes(Backup()), WithValue(original_, "Mainboard......", "Nein"));
            EXPECT_EQ(ReadBytes(Ini()), WithValue(original_, "Grafikkartenerkennung", "Nein"));
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(ReadBytes(Ini()), both);
        }
    }
    std::printf("editor save racing a set: asked %d of %d rounds, no change lost\n", asked,
                kRounds);
}

// A file-size limit between the old and the new size: the save's error box
// with the reason, the program goes on, and the file is whole.
TEST_F(ChangedOnDisk, FileSizeLimitGivesTheErrorBox) {
    if (!std::filesystem::exists("/usr/bin/prlimit"))
        GTEST_SKIP() << "needs prlimit";
    TTermSession::Options o = Opts();
    o.Program = "/usr/bin/prlimit";
    o.Args = {"--fsize=" + std::to_string(original_.size() + 1), ZUX_BINARY};
    session_ = std::make_unique<TTermSession>(o);
    TTermSession& s = *session_;
    ASSERT_NO_FATAL_FAILURE(EditGraphics(s));
    s.Key("Alt+X");
    ASSERT_TRUE(s.WaitForText("Fehler beim Erstellen der Datei")) << s.Screen();
    EXPECT_TRUE(s.WaitForText("größer als erlaubt")) << s.Screen();
    s.Key("Enter");
    ASSERT_TRUE(
        s.WaitUntil([&] { return s.Screen().find("Fehler beim Erstellen") == std::string::npos; }));
    EXPECT_TRUE(s.Running());
    EXPECT_EQ(ReadBytes(Ini()), original_);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
    s.Key("Alt+F4");
    ASSERT_TRUE(s.WaitForText("Beenden ohne")) << s.Screen();
    s.Type("j");
    ASSERT_TRUE(EndsCleanly());
}

}  // namespace
