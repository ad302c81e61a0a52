// SPDX-License-Identifier: MIT
// The real ZUX on a pseudo terminal, attacked the way flaky lines, pastes,
// closed windows and stray signals attack it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/path_shown.h"
#include "tests/support/program_test.h"
#include "tests/support/term_session.h"

namespace {

namespace fs = std::filesystem;

class ZuxTerminal : public TProgramTest {
  protected:
    ZuxTerminal() : TProgramTest(ZUX_BINARY) {}

    // Past the missing-file question with the defaults, on the main screen;
    // nothing is written yet.
    void ToMainScreen(TTermSession& s) {
        ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
        s.Key("Enter");
        ASSERT_TRUE(s.WaitForText("Standardwerte wurden gesetzt")) << s.Screen();
        s.Key("Enter");
        ASSERT_TRUE(s.WaitUntil([&] {
            return s.Screen().find("Standardwerte") == std::string::npos;
        })) << s.Screen();
    }
    bool Saved() const { return fs::exists(dir_ / "ZENTROVA.INI"); }
};

// The tail of a garbled mouse report would type "M", the hot key of
// "Beenden mit speichern" in the open menu; so would a paste.
TEST_F(ZuxTerminal, GarbledMouseReportsWithTheMenuOpenChangeNothing) {
    TTermSession s(Opts());
    ToMainScreen(s);
    s.Key("Alt+O");
    ASSERT_TRUE(s.WaitForText("Beenden mit speichern")) << s.Screen();
    ASSERT_TRUE(s.WaitQuiet(100));
    const std::string before = s.ScreenWithoutClock();
    s.Send("\x1B[<0;-1;-1M");
    s.Send("\x1B[<-5;3;3m");
    s.Send("\x1B]0;\x1Bo\x1B\\");
    // A paste with no input line to take it is dropped, line break and all.
    s.Send("\x1B[200~m\ro\x1B[201~");
    s.WaitQuiet(200);
    EXPECT_TRUE(s.Running());
    EXPECT_EQ(s.ScreenWithoutClock(), before);
    EXPECT_FALSE(Saved());
    s.Key("Esc");
    s.Key("Alt+F4");
    ASSERT_TRUE(s.WaitForText("Bestätigung")) << s.Screen();
    s.Key("J");
    int status = -1;
    ASSERT_TRUE(s.WaitExit(5000, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_FALSE(Saved());
}

// The same report split by a slow line: its "M" comes late, after a pause
// shorter than the wait for a sequence's end (the report is a click) or
// longer (the report is dropped, and its tail with it).
TEST_F(ZuxTerminal, AMouseReportInPiecesTypesNothing) {
    for (const int pauseMs : {50, 150, 700}) {
        SCOPED_TRACE(pauseMs);
        TTermSession s(Opts());
        ToMainScreen(s);
        s.Key("Alt+O");
        ASSERT_TRUE(s.WaitForText("Beenden mit speichern")) << s.Screen();
        s.Send("\x1B[<0;30;12");
        s.Pump(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        s.Send("M");
        s.WaitQuiet(200);
        EXPECT_TRUE(s.Running());
        EXPECT_FALSE(Saved());
        s.Key("Esc");
        s.Key("Alt+F4");
        ASSERT_TRUE(s.WaitForText("Bestätigung")) << s.Screen();
        s.Key("J");
        int status = -1;
        ASSERT_TRUE(s.WaitExit(5000, &status));
        EXPECT_FALSE(Saved());
    }
}

// A terminal that sets the eighth bit for Alt (xterm without
// metaSendsEscape): under LANG=C the byte is Alt with its key, Alt+X saves
// and leaves; in UTF-8 the same key arrives as the letter "ø" and is one.
TEST_F(ZuxTerminal, EightBitAltOutsideUtf8) {
    for (const bool ascii : {false, true}) {
        SCOPED_TRACE(ascii);
        fs::remove(dir_ / "ZENTROVA.INI");
        TTermSession::Options o = Opts();
        if (ascii)
            o.Env = {{"LANG", "C"}, {"LC_ALL", "C"}};
        TTermSession s(o);
        ToMainScreen(s);
        s.Send(ascii ? "\xF8" : "\xC3\xB8");
        int status = -1;
        EXPECT_EQ(s.WaitExit(ascii ? 5000 : 300, &status), ascii);
        EXPECT_EQ(Saved(), ascii);
    }
}

// A line break in a paste would press OK, its letters close the error box
// and quit.
TEST_F(ZuxTerminal, APasteIsTextForTheInputLineOnly) {
    TTermSession s(Opts());
    ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
    s.Type("p");
    ASSERT_TRUE(s.WaitForText("C:\\ZENTROVA\\ZENTROVA.INI")) << s.Screen();
    const int row = s.RowOf("C:\\ZENTROVA\\ZENTROVA.INI");
    s.Key("End");
    s.Send("\x1B[200~/daten/x\rke\t\x1B[201~");
    ASSERT_TRUE(s.WaitForText("ZENTROVA.INI/daten/xke")) << s.Screen();
    s.WaitQuiet(200);
    EXPECT_EQ(s.RowOf("ZENTROVA.INI/daten/xke"), row);
    EXPECT_NE(s.Screen().find("Pfad eintragen"), std::string::npos) << s.Screen();
    EXPECT_EQ(s.Screen().find("Fehler"), std::string::npos) << s.Screen();
    EXPECT_TRUE(s.Running());
    EXPECT_FALSE(Saved());
}

// A closed terminal window under nohup: no hang-up signal arrives, the end
// of input ends the program as that signal would, nothing saved.
TEST_F(ZuxTerminal, ClosedTerminalEndsTheProgramWithHangUpIgnored) {
    TTermSession::Options o = Opts();
    o.IgnoreHangUp = true;
    TTermSession s(o);
    ToMainScreen(s);
    s.HangUp();
    int status = -1;
    ASSERT_TRUE(s.WaitExit(5000, &status)) << "still running after the terminal closed";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
    EXPECT_FALSE(Saved());
}

TEST_F(ZuxTerminal, EveryTerminatingSignalRestoresTheTerminal) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                    SIGXCPU, SIGXFSZ, SIGPIPE}) {
        SCOPED_TRACE(strsignal(sig));
        TTermSession s(Opts());
        ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
        EXPECT_FALSE(s.TerminalRestored());
        s.Signal(sig);
        int status = -1;
        ASSERT_TRUE(s.WaitExit(5000, &status));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        EXPECT_TRUE(s.TerminalRestored());
        EXPECT_FALSE(Saved());
    }
}

// Without UTF-8 the umlauts are spelt out; the lines come from the
// terminal's own line-drawing set.
TEST_F(ZuxTerminal, UmlautsSpeltOutWithoutUtf8) {
    TTermSession::Options o = Opts();
    o.Env = {{"LANG", "C"}, {"LC_ALL", "C"}};
    TTermSession s(o);
    ASSERT_TRUE(s.WaitForText("F1 Ueber ZUX")) << s.Screen();
    EXPECT_NE(s.Row(0).find("Ueber"), std::string::npos) << s.Row(0);
    EXPECT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
    const std::string screen = s.Screen();
    for (const char* umlaut : {"Ä", "Ö", "Ü", "ä", "ö", "ü", "ß"})
        EXPECT_EQ(screen.find(umlaut), std::string::npos) << umlaut << "\n" << screen;
    EXPECT_NE(s.Raw().find("\x1B(0"), std::string::npos);
    EXPECT_TRUE(screen.find("═") != std::string::npos || screen.find("─") != std::string::npos)
        << screen;
}

// Leaving with Alt+X: the shell's lines above the command stay, and the
// exit line comes right below it, where the terminal puts the cursor back
// on leaving its alternate screen. A terminal without one (vt100) is
// cleared first, so that nothing of the desktop sticks to the line.
TEST_F(ZuxTerminal, TheExitLineComesRightBelowTheCommand) {
    for (const bool alternateScreen : {true, false}) {
        SCOPED_TRACE(alternateScreen);
        fs::remove(dir_ / "ZENTROVA.INI");
        TTermSession::Options o = Opts();
        o.Program = "/bin/sh";
        o.Args = {"-c", "echo A; echo B; exec \"$0\"", ZUX_BINARY};
        o.Env = {{"TERM", alternateScreen ? "xterm-256color" : "vt100"}};
        TTermSession s(o);
        ToMainScreen(s);
        s.Key("Alt+X");
        int status = -1;
        ASSERT_TRUE(s.WaitExit(5000, &status));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        s.Pump(100);
        ASSERT_TRUE(Saved());
        const std::string label = "Konfiguration gespeichert: ";
        int at = -1;
        for (int y = 0; y < s.Rows() && at < 0; ++y)
            if (NamesPath(s.Row(y), label, (dir_ / "ZENTROVA.INI").string()))
                at = y;
        std::string rest;
        for (int y = 0; y < s.Rows(); ++y)
            if (y != at)
                rest += s.Row(y);
        if (alternateScreen) {
            EXPECT_EQ(s.Row(0).substr(0, 2), "A ") << s.Screen();
            EXPECT_EQ(s.Row(1).substr(0, 2), "B ") << s.Screen();
            EXPECT_EQ(at, 2) << s.Screen();
            EXPECT_EQ(rest.find_first_not_of(" AB"), std::string::npos) << s.Screen();
        } else {
            EXPECT_EQ(at, 0) << s.Screen();
            EXPECT_EQ(rest.find_first_not_of(' '), std::string::npos) << s.Screen();
        }
        EXPECT_EQ(s.CursorPos().Y, at + 1) << s.Screen();
        EXPECT_EQ(s.CursorPos().X, 0);
        EXPECT_TRUE(s.TerminalRestored());
    }
}

// An unknown terminal is refused before a screen exists: the reason on one
// line, exit code 1, nothing else (the sanitizer build adds its report to a
// leak here).
TEST_F(ZuxTerminal, UnknownTerminalIsRefusedCleanly) {
    TTermSession::Options o = Opts();
    o.Env = {{"TERM", "no-such-terminal"}};
    TTermSession s(o);
    int status = -1;
    ASSERT_TRUE(s.WaitExit(5000, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    std::string text = s.Screen();
    text.erase(text.find_last_not_of(" \n") + 1);
    EXPECT_EQ(text, "zux: Unbekannter Terminaltyp \"no-such-terminal\".");
}

}  // namespace
