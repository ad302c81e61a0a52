// SPDX-License-Identifier: MIT
// The real ZUX on a pseudo terminal: it starts, shows its frame, and leaves
// without saving cleanly.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/program_test.h"
#include "tests/support/term_session.h"

namespace {

namespace fs = std::filesystem;

class ZuxSmoke : public TProgramTest {
  protected:
    ZuxSmoke() : TProgramTest(ZUX_BINARY) {}
};

TEST_F(ZuxSmoke, ShowsItsFrameAndLeavesWithoutSaving) {
    TTermSession s(Opts());
    ASSERT_TRUE(s.WaitForText("Alt-X Beenden mit Speichern")) << s.Screen();
    std::string top = s.Row(0);
    EXPECT_NE(top.find("Optionen"), std::string::npos) << top;
    EXPECT_NE(top.find("Über"), std::string::npos) << top;
    std::string bottom = s.Row(s.Rows() - 1);
    for (const char* key :
         {"Alt-X Beenden mit Speichern", "Alt-F4 Beenden ohne Speichern", "F1 Über ZUX"}) {
        EXPECT_NE(bottom.find(key), std::string::npos) << key << " in: " << bottom;
    }
    // The clock: hh:mm:ss from column 71, column 79 blank.
    ASSERT_TRUE(s.WaitUntil([&] {
        std::string clock = s.Row(0).substr(s.Row(0).size() - 9);
        return std::regex_match(clock, std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9] "));
    })) << s.Row(0);
    // The menu bar's hot letter stands out from the rest of its title.
    // Classic colours: black on grey bar with a red hot letter, blue-on-grey
    // shaded desktop.
    int o = s.ColumnOf(0, "Optionen");
    ASSERT_GE(o, 0);
    EXPECT_EQ(s.AttrAt(o, 0), 0x74);
    EXPECT_EQ(s.AttrAt(o + 1, 0), 0x70);
    EXPECT_EQ(s.CellAt(0, 1).Ch, U'\u2591');
    EXPECT_EQ(s.AttrAt(0, 1), 0x71);

    // The question, wrapped to its box.
    s.Key("Alt+F4");
    ASSERT_TRUE(s.WaitForText("Bestätigung")) << s.Screen();
    EXPECT_TRUE(s.WaitForText("Beenden ohne Änderungen zu")) << s.Screen();
    EXPECT_TRUE(s.WaitForText("speichern ?")) << s.Screen();
    s.Key("N");
    ASSERT_TRUE(s.WaitUntil([&] { return s.Screen().find("Bestätigung") == std::string::npos; }))
        << "Nein did not close the question";
    EXPECT_TRUE(s.Running());

    s.Key("Alt+F4");
    ASSERT_TRUE(s.WaitForText("Bestätigung"));
    s.Key("J");
    int status = -1;
    ASSERT_TRUE(s.WaitExit(5000, &status));
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(s.TerminalRestored());
    EXPECT_FALSE(fs::exists(dir_ / "ZENTROVA.INI"));
}

// File names are data: control bytes, escape sequences and C1 codes in them
// are drawn as glyphs and never reach the terminal as they are.
TEST_F(ZuxSmoke, HostileFileNamesAreDrawnAsGlyphs) {
    const std::string evil = "\x1b]2;PWNED\x07\x1b[2J.INI";
    const std::string odd =
        "A\x01\x7f\xc2\x9b"
        "B.INI";
    for (const std::string& name : {evil, odd}) {
        std::ofstream(dir_ / name) << "\n";
    }
    TTermSession s(Opts());
    ASSERT_TRUE(s.WaitForText("Nach Datei browsen")) << s.Screen();
    s.Key("Alt+D");
    // The information pane shows the name of the first file in full.
    ASSERT_TRUE(s.WaitForText("←]2;PWNED•←[2J.INI")) << s.Screen();
    EXPECT_TRUE(s.WaitForText("A☺⌂")) << s.Screen();
    std::string raw = s.Raw();
    // The one title the program sets itself: no file is open yet.
    const std::string ownTitle = "\x1b]2;ZUX\x07";
    for (size_t at; (at = raw.find(ownTitle)) != std::string::npos;) raw.erase(at, ownTitle.size());
    EXPECT_EQ(raw.find("\x1b]2;"), std::string::npos);
    EXPECT_EQ(raw.find("PWNED\x07"), std::string::npos);
    for (char c : {'\x01', '\x07', '\x7f'}) {
        EXPECT_EQ(raw.find(c), std::string::npos) << "raw byte " << int(c);
    }
    EXPECT_EQ(raw.find("\xc2\x9b"), std::string::npos) << "raw C1 control";
    EXPECT_EQ(s.Title(), "ZUX");

    s.Key("Esc");
    ASSERT_TRUE(s.WaitUntil([&] { return s.Screen().find("PWNED") == std::string::npos; }))
        << s.Screen();
    s.Key("Alt+F4");
    ASSERT_TRUE(s.WaitForText("Bestätigung"));
    s.Key("J");
    int status = -1;
    ASSERT_TRUE(s.WaitExit(5000, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(s.TerminalRestored());
}

TEST_F(ZuxSmoke, RefusesToStartWithoutATerminal) {
    ExpectRefusalWithoutTerminal();
}

}  // namespace
