// SPDX-License-Identifier: MIT
// "zux DATEI" and "zux VERZEICHNIS" on a real pseudo terminal.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ini_format.h"
#include "config/settings.h"
#include "tests/support/temp_dir.h"
#include "tests/support/term_session.h"

namespace {

class EditorStart : public testing::Test {
  protected:
    // The returned reference belongs to session_ and ends with the next Start or with the fixture.
    // The working directory is the temporary one, so relative arguments resolve there.
    TTermSession& Start(std::vector<std::string> args) {
        TTermSession::Options o;
        o.Program = ZUX_BINARY;
        o.Args = std::move(args);
        o.Cwd = temp_.Path().string();
        session_ = std::make_unique<TTermSession>(o);
        return *session_;
    }
    static std::string Defaults() {
        TSettings s;
        ClearSettings(s);
        SetDefaults(s);
        return FormatIniFile(s);
    }
    // Needs a Start before it. Status is looked at only after WaitExit succeeds, and death by a
    // signal counts as failure, as does an exit code other than 0.
    bool Ends() {
        int status = 0;
        return session_->WaitExit(5000, &status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    TTempDir temp_;
    // Declared after temp_ and so destroyed before it: the session goes first, then the directory
    // it runs in.
    std::unique_ptr<TTermSession> session_;
};

TEST_F(EditorStart, FileArgumentIsLoadedAndSavedThere) {
    mkdir(temp_.File("sub").c_str(), 0755);
    std::string bytes = Defaults();
    // 18 is the length of "Mainboard......=Ja". Key and value go in lower case so that the saved
    // file must differ from the loaded one, which proves that it was read and written again.
    bytes.replace(bytes.find("Mainboard......=Ja"), 18, "mainboard......=nein");
    WriteBytes(temp_.File("sub/Mein Büro.ini"), bytes);
    TTermSession& s = Start({"sub/Mein Büro.ini"});
    ASSERT_TRUE(s.WaitForText("Optionen")) << s.Screen();
    EXPECT_EQ(s.Screen().find("Fehlende Konfigurationsdatei"), std::string::npos) << s.Screen();
    s.Key("Alt+X");
    ASSERT_TRUE(Ends());
    // Rewritten in the program's layout, in that file and nowhere else.
    std::string expected = Defaults();
    expected.replace(expected.find("Mainboard......=Ja"), 18, "Mainboard......=Nein");
    EXPECT_EQ(ReadBytes(temp_.File("sub/Mein Büro.ini")), expected);
    EXPECT_FALSE(std::filesystem::exists(temp_.File("ZENTROVA.INI")));
}

TEST_F(EditorStart, MissingFileShowsTheMessageWithThePathAsTyped) {
    TTermSession& s = Start({"fehlt/Zentrova.ini"});
    ASSERT_TRUE(s.WaitForText("Datei fehlt/Zentrova.ini existiert")) << s.Screen();
    s.Key("Enter");
    // Waits for the message to close before the screen is checked for the dialog about the missing
    // file.
    ASSERT_TRUE(s.WaitUntil([&] {
        return s.Screen().find("Zentrova.ini existiert") == std::string::npos;
    })) << s.Screen();
    EXPECT_NE(s.Screen().find("Fehlende Konfigurationsdatei"), std::string::npos) << s.Screen();
    s.Key("Alt+E");  // "Programm beenden"
    ASSERT_TRUE(Ends());
}

TEST_F(EditorStart, DirectoryArgumentWorksAsIfStartedThere) {
    mkdir(temp_.File("ort").c_str(), 0755);
    TTermSession& s = Start({"ort"});
    ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
    // "Datei erstellen" settles the file in that directory.
    s.Key("Enter");
    // The next Enter is meant for this message, so it must be on the screen before the key is
    // sent.
    ASSERT_TRUE(s.WaitForText("Standardwerte wurden gesetzt")) << s.Screen();
    s.Key("Enter");
    s.Key("Alt+X");
    ASSERT_TRUE(Ends());
    EXPECT_EQ(ReadBytes(temp_.File("ort/ZENTROVA.INI")), Defaults());
    EXPECT_FALSE(std::filesystem::exists(temp_.File("ZENTROVA.INI")));
}

// A file name is data: the line the editor leaves on the shell's screen
// shows the name, but none of its control characters reaches the terminal
// (ESC ] 2 ; ... BEL would set the window title).
TEST_F(EditorStart, ExitLineSendsNoControlCharacterOfTheName) {
    const std::string name = "\x1B]2;PWNED\x07.ini";
    std::string bytes = Defaults();
    bytes.replace(bytes.find("Mainboard......=Ja"), 18, "Mainboard......=ja");
    WriteBytes(temp_.File(name), bytes);
    TTermSession& s = Start({name});
    ASSERT_TRUE(s.WaitForText("Optionen")) << s.Screen();
    s.Key("Alt+X");
    ASSERT_TRUE(Ends());
    s.Pump(200);
    EXPECT_NE(s.Title(), "PWNED");
    EXPECT_NE(s.Screen().find("]2;PWNED"), std::string::npos) << s.Screen();
}

}  // namespace
