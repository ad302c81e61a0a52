// SPDX-License-Identifier: MIT
// A stop from outside (kill -TSTP, a shell's job control) while the program
// has the terminal: the shell gets the terminal as the way out leaves it,
// and on going on the program takes its screen and modes back and draws a
// whole frame. Here the program leads its own session, with no shell to
// stop to, so the kernel drops the stop itself and the program goes on at
// once: what it sends around the stop is what a shell would see.
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "tests/app_e2e/zux_run.h"

namespace {

// The line discipline's modes of the program's terminal.
tcflag_t LocalModesOf(pid_t pid) {
    const int fd = ::open(("/proc/" + std::to_string(pid) + "/fd/0").c_str(), O_RDWR | O_NOCTTY);
    termios t{};
    const bool ok = fd >= 0 && ::tcgetattr(fd, &t) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok ? t.c_lflag : ~tcflag_t{0};
}

class StopContinueEndToEnd : public TZuxRun {};

TEST_F(StopContinueEndToEnd, StopGivesTheTerminalBackAndGoingOnTakesItAgain) {
    TTermSession& s = Start();
    ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
    s.WaitQuiet(100);
    const size_t before = s.BytesReceived();
    s.Signal(SIGTSTP);
    ASSERT_TRUE(s.WaitUntil([&] {
        return s.Raw().find("Fehlende Konfigurationsdatei", before) != std::string::npos;
    })) << testing::PrintToString(s.Raw().substr(before));
    const std::string sent = s.Raw().substr(before);
    // xterm-256color: the main screen with the cursor shown, then the
    // alternate screen cleared, then the frame.
    const size_t back = sent.find("\x1b[?25h\x1b[?1049l");
    const size_t again = sent.find("\x1b[?1049h");
    const size_t cleared = sent.find("\x1b[H\x1b[2J");
    EXPECT_NE(back, std::string::npos) << testing::PrintToString(sent);
    EXPECT_LT(back, again);
    EXPECT_LT(again, cleared);
    EXPECT_LT(cleared, sent.find("Fehlende Konfigurationsdatei"));
    EXPECT_TRUE(s.Running());
    EXPECT_TRUE(s.AltScreen());
    EXPECT_EQ(LocalModesOf(s.Pid()) & (ICANON | ECHO), 0u);
    // Keys reach it as before: F1 opens the about box.
    s.Key("F1");
    EXPECT_TRUE(s.WaitForText("Version")) << s.Screen();
}

}  // namespace
