// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/term_session.h"

namespace {

namespace fs = std::filesystem;

// Checks the terminal session class by running small shell scripts in it. A script either prints
// escape sequences, whose effect is read back as cells, modes and title, or stores the bytes that
// keys and clicks send in a file for comparison. Where input is to be captured, the script prints
// READY after setting up its terminal, and the test waits for that before sending. A closing read
// keeps the child alive while the screen is examined. TempDir removes its directory when it goes
// out of scope, so it is declared before the session that works in it.
class TempDir {
  public:
    TempDir() {
        // mkdtemp writes the unique name over the six X in place, so it needs a writable string of
        // its own.
        std::string tmpl = (fs::temp_directory_path() / "e2e_harness_XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// The doubled backslashes in the scripts are for C++: the shell's printf gets \033 and turns it
// into the escape byte.
TTermSession::Options Shell(const std::string& script, const std::string& cwd = "") {
    TTermSession::Options o;
    o.Program = "/bin/sh";
    o.Args = {"-c", script};
    o.Cwd = cwd;
    return o;
}

// Binary mode keeps the bytes as sent. A file that cannot be opened gives an empty string, so the
// comparison fails instead of throwing.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TermSession, ReadsTextColoursAndModesAndExitStatus) {
    TTermSession s(
        Shell("printf '\\033]2;Titel\\007\\033[?1049h\\033[?25l\\033[1;31;44mRed\\033[0m "
              "\\033[94;103mBright\\033[0m h\\303\\251llo'; read x; "
              "printf '\\033[?25h\\033[?1049l'; exit 3"));
    ASSERT_TRUE(s.WaitForText("Red Bright héllo"));
    EXPECT_EQ(s.Row(0).substr(0, 18), "Red Bright héllo ");  // bytes, é takes two
    EXPECT_TRUE(s.AltScreen());
    EXPECT_FALSE(s.CursorVisible());
    EXPECT_EQ(s.Title(), "Titel");
    TTermSession::Cell red = s.CellAt(0, 0);
    EXPECT_EQ(red.Ch, U'R');
    EXPECT_EQ(red.Fg, 1);
    EXPECT_EQ(red.Bg, 4);
    EXPECT_TRUE(red.Bold);
    TTermSession::Cell bright = s.CellAt(4, 0);
    // Codes 94 and 103 are the bright colours, 8 + 4 = 12 and 8 + 3 = 11. The brightness is in the
    // number, so Bold stays false.
    EXPECT_EQ(bright.Fg, 12);
    EXPECT_EQ(bright.Bg, 11);
    EXPECT_FALSE(bright.Bold);
    // The same cells as PC attributes: ANSI red on blue is PC red (4) on
    // PC blue (1); bright blue on bright yellow is PC 9 on PC 14.
    EXPECT_EQ(s.AttrAt(0, 0), 0x14);
    // The background is in the high four bits: 14 * 16 + 9 = 0xE9. In the cell before, bold does
    // not brighten the red, which stays 4.
    EXPECT_EQ(s.AttrAt(4, 0), 0xE9);
    // The blank between the words has default colours, for which there is no PC attribute.
    EXPECT_EQ(s.AttrAt(3, 0), -1);
    TTermSession::Cell plain = s.CellAt(3, 0);
    EXPECT_EQ(plain.Fg, -1);
    EXPECT_EQ(plain.Bg, -1);
    EXPECT_EQ(s.CellAt(12, 0).Ch, U'é');
    EXPECT_FALSE(s.TerminalRestored());

    // Ends the script's read, after which it undoes its modes and exits with 3.
    s.Key("Enter");
    int status = 0;
    ASSERT_TRUE(s.WaitExit(5000, &status));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_FALSE(s.AltScreen());
    EXPECT_TRUE(s.TerminalRestored());
    EXPECT_NE(s.Raw().find("\x1b[?1049l"), std::string::npos);
}

// What a key name puts on the wire, with and without the application
// cursor-key mode that curses programs switch on.
TEST(TermSession, KeysAreSentAsAnXtermSendsThem) {
    struct Case {
        const char* Key;
        std::string Normal;
        std::string Application;
    };
    // Only Up, Left, Home and End differ between the two modes. The Alt+7 literals are split
    // because the 7 would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"Up", "\x1b[A", "\x1bOA"},
        {"Left", "\x1b[D", "\x1bOD"},
        {"Home", "\x1b[H", "\x1bOH"},
        {"End", "\x1b[F", "\x1bOF"},
        {"Del", "\x1b[3~", "\x1b[3~"},
        {"Ins", "\x1b[2~", "\x1b[2~"},
        {"PgUp", "\x1b[5~", "\x1b[5~"},
        {"PgDn", "\x1b[6~", "\x1b[6~"},
        {"F1", "\x1bOP", "\x1bOP"},
        {"F10", "\x1b[21~", "\x1b[21~"},
        {"Alt+F4", "\x1b[1;3S", "\x1b[1;3S"},
        {"Alt+X", "\x1bx", "\x1bx"},
        {"Alt+7",
         "\x1b"
         "7",
         "\x1b"
         "7"},
        {"Shift+Tab", "\x1b[Z", "\x1b[Z"},
        {"Tab", "\t", "\t"},
        {"Enter", "\r", "\r"},
        {"Backspace", "\x7f", "\x7f"},
        {"Space", " ", " "},
        {"Ctrl+C", "\x03", "\x03"},
        {"Esc", "\x1b", "\x1b"},
    };
    for (bool app : {false, true}) {
        std::string expected;
        for (const Case& c : cases) {
            expected += app ? c.Application : c.Normal;
        }
        TempDir dir;
        // Raw mode is needed to get the bytes unchanged: otherwise Enter would be translated and
        // Ctrl+C would become a signal. Application mode is switched on before READY, so the
        // session has seen it when the first key is sent.
        TTermSession s(Shell(std::string("stty raw -echo; printf '") + (app ? "\\033[?1h" : "") +
                                 "READY'; head -c " + std::to_string(expected.size()) +
                                 " > keys.bin; printf DONE; read x",
                             dir.Path().string()));
        ASSERT_TRUE(s.WaitForText("READY"));
        for (const Case& c : cases) {
            s.Key(c.Key);
        }
        // head stops after exactly the expected number of bytes; if fewer arrived, it would go on
        // waiting and DONE would not appear.
        ASSERT_TRUE(s.WaitForText("DONE")) << (app ? "application mode" : "normal mode");
        EXPECT_EQ(ReadFile(dir.Path() / "keys.bin"), expected)
            << (app ? "application mode" : "normal mode");
    }
    TTermSession s(Shell("true"));
    EXPECT_THROW(s.Key("Hyper+Q"), std::invalid_argument);
}

TEST(TermSession, ClicksFollowTheMouseProtocolTheProgramEnabled) {
    TempDir dir;
    // Click counts from 0 and the protocol from 1, so (3, 5) is sent as column 4, row 6. M is the
    // press, m the release.
    const std::string expected = "\x1b[<0;4;6M\x1b[<0;4;6m";
    TTermSession s(Shell("stty raw -echo; printf '\\033[?1000h\\033[?1006hREADY'; head -c " +
                             std::to_string(expected.size()) +
                             " > mouse.bin; printf '\\033[?1006l\\033[?1000lDONE'; read x",
                         dir.Path().string()));
    ASSERT_TRUE(s.WaitForText("READY"));
    EXPECT_TRUE(s.MouseReporting());
    s.Click(3, 5);
    ASSERT_TRUE(s.WaitForText("DONE"));
    EXPECT_EQ(ReadFile(dir.Path() / "mouse.bin"), expected);
    // The modes are switched off ahead of DONE in the same output, so they have been read by now.
    EXPECT_FALSE(s.MouseReporting());
}

TEST(TermSession, ResizeReachesTheChild) {
    // The sleeps are short because a shell runs a trap only after the current command has ended.
    TTermSession s(
        Shell("trap 'printf \"\\033[2J\\033[Hsize %s.\" \"$(stty size)\"' WINCH; printf READY; "
              "while :; do sleep 0.05; done"));
    ASSERT_TRUE(s.WaitForText("READY"));
    s.Resize(100, 30);
    // stty prints rows before columns, the reverse of Resize. The full stop marks the end of the
    // number.
    ASSERT_TRUE(s.WaitForText("size 30 100."));
    EXPECT_EQ(s.Rows(), 30);
    EXPECT_EQ(s.Row(29).size(), 100u);
    s.Signal(SIGTERM);
    int status = 0;
    ASSERT_TRUE(s.WaitExit(5000, &status));
    EXPECT_TRUE(WIFSIGNALED(status) || WIFEXITED(status));
}

// REP (repeat the last character) ending in the last column leaves the
// cursor there, as in xterm: the next character still goes on that row.
TEST(TermSession, RepeatUpToTheLastColumnDoesNotWrapEarly) {
    // From index 69: a, then b at 70, eight repeats up to 78, and | in the last column, 79. In the
    // second row three repeats make four ░, each repeated as a whole character.
    TTermSession s(
        Shell("printf '\\033[1;70Hab\\033[8b|\\033[2;1H\\342\\226\\221\\033[3bX'; read x"));
    ASSERT_TRUE(s.WaitForText("X"));
    EXPECT_EQ(s.Row(0).substr(69), "abbbbbbbbb|");
    EXPECT_EQ(s.Row(1).substr(0, 13), "░░░░X");
    EXPECT_EQ(s.Row(2).substr(0, 1), " ");
}

// A failed start does not throw but ends the child with a status: 127 for a missing program, 126
// for a missing directory. The second row uses a program that exists, so the directory alone is
// the cause.
TEST(TermSession, StartFailuresShowAsExitStatus) {
    TempDir dir;
    struct Case {
        std::string Program;
        std::string Cwd;
        int Status;
    };
    const Case cases[] = {
        {(dir.Path() / "no-such-program").string(), "", 127},
        {"/bin/true", (dir.Path() / "no-such-dir").string(), 126},
    };
    for (const Case& c : cases) {
        TTermSession::Options o;
        o.Program = c.Program;
        o.Cwd = c.Cwd;
        TTermSession s(o);
        int status = 0;
        ASSERT_TRUE(s.WaitExit(5000, &status)) << c.Program;
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.Status) << c.Program;
    }
}

TEST(TermSession, KeyboardSignalsCanBeSwitchedOff) {
    for (bool on : {true, false}) {
        // Puts each setting on its own line and keeps isig with or without its minus sign. The --
        // stops grep from taking the pattern for an option.
        TTermSession::Options o = Shell("stty -a | tr ' ' '\\n' | grep -x -- '-*isig'; read x");
        o.KeyboardSignals = on;
        TTermSession s(o);
        const std::string expected = on ? "isig " : "-isig ";
        EXPECT_TRUE(s.WaitUntil([&] { return s.Row(0).rfind(expected, 0) == 0; })) << s.Screen();
    }
}

TEST(TermSession, EnvironmentDefaultsAndOverrides) {
    TTermSession::Options o =
        Shell("printf '%s|%s|%s|%s|' \"$TERM\" \"$LC_ALL\" \"$ZUX_PROBE\" \"${COLUMNS-unset}\"");
    o.Env = {{"ZUX_PROBE", "probe value"}};
    // Set in the test's own environment to show that the child does not inherit it: the script
    // prints "unset" only if the variable is missing.
    setenv("COLUMNS", "33", 1);
    TTermSession s(o);
    unsetenv("COLUMNS");
    EXPECT_TRUE(s.WaitForText("xterm-256color|C.UTF-8|probe value|unset|"));
}

}  // namespace
