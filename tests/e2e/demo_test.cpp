// SPDX-License-Identifier: MIT
// The framework's demo program on a pseudo terminal: the whole stack from
// key bytes to painted cells.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/program_test.h"
#include "tests/support/term_session.h"
#include "tui/core/colors.h"

namespace {

namespace fs = std::filesystem;

class Demo : public TProgramTest {
  protected:
    Demo() : TProgramTest(ZUX_DEMO_BINARY) {}
};

bool Shows(const TTermSession& s, const std::string& text) {
    return s.RowOf(text) >= 0;
}

void ExpectCleanEnd(TTermSession& s) {
    int status = -1;
    ASSERT_TRUE(s.WaitExit(5000, &status)) << s.Screen();
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(s.TerminalRestored());
    std::string raw = s.Raw();
    size_t enter = raw.rfind("\x1b[?1049h");
    ASSERT_NE(enter, std::string::npos) << "never used the alternate screen";
    EXPECT_NE(raw.find("\x1b[?1049l", enter), std::string::npos) << "alternate screen not left";
}

TEST_F(Demo, KeysToggleFocusAndEditAndAltXLeavesCleanly) {
    TTermSession s(Opts());
    ASSERT_TRUE(s.WaitForText("Steuerelemente")) << s.Screen();
    ASSERT_TRUE(s.WaitForText("Alt-X Beenden"));
    int y = s.RowOf("Grafik");
    ASSERT_GT(y, 0);
    int mark = s.ColumnOf(y, "[X] Grafik") + 1;
    ASSERT_GT(mark, 0) << s.Row(y);
    // The focused check box: its current item highlighted, the cursor on
    // its mark; the label of the group highlighted, the other one not.
    EXPECT_EQ(s.AttrAt(mark, y), Colors::ClusterSelected);
    EXPECT_EQ(s.AttrAt(mark, y + 1), Colors::ClusterNormal);
    EXPECT_EQ(s.AttrAt(mark + 3, y + 1), Colors::ClusterShortcut) << "hot letter of Maus";
    // The cursor is placed after the frame's cells, which a loaded machine
    // may hand over in two reads.
    EXPECT_TRUE(s.WaitUntil([&] { return s.CursorPos().X == mark && s.CursorPos().Y == y; }))
        << s.CursorPos().X << "," << s.CursorPos().Y;
    EXPECT_TRUE(s.CursorVisible());
    int labelRow = s.RowOf("Proben");
    int proben = s.ColumnOf(labelRow, "Proben");
    int betrieb = s.ColumnOf(labelRow, "Betrieb");
    EXPECT_EQ(s.AttrAt(proben + 1, labelRow), Colors::LabelHighlight);
    EXPECT_EQ(s.AttrAt(betrieb + 1, labelRow), Colors::LabelNormal);

    s.Key("Space");
    ASSERT_TRUE(s.WaitUntil([&] { return Shows(s, "[ ] Grafik"); })) << s.Row(y);
    s.Key("Down");
    s.Key("Space");
    ASSERT_TRUE(s.WaitUntil([&] { return Shows(s, "[X] Maus"); })) << s.Row(y + 1);
    EXPECT_EQ(s.AttrAt(mark, y + 1), Colors::ClusterSelected);
    EXPECT_EQ(s.AttrAt(mark, y), Colors::ClusterNormal);

    // Tab moves the focus, and the highlight of the group labels with it.
    s.Key("Tab");
    ASSERT_TRUE(
        s.WaitUntil([&] { return s.AttrAt(betrieb + 1, labelRow) == Colors::LabelHighlight; }));
    EXPECT_EQ(s.AttrAt(proben + 1, labelRow), Colors::LabelNormal);
    s.Key("Down");
    s.Key("Space");
    ASSERT_TRUE(s.WaitUntil([&] { return Shows(s, "(•) Vorsichtig"); })) << s.Screen();
    EXPECT_TRUE(Shows(s, "( ) Rasch"));

    // The code page 437 line: Tab selects its text, typing replaces it, a
    // character outside the code page is refused. The UTF-8 line takes it.
    s.Key("Tab");
    s.Key("Tab");
    s.Type("Zürich€1");
    ASSERT_TRUE(s.WaitUntil([&] { return Shows(s, "│ Zürich1 "); })) << s.Screen();
    s.Key("Home");
    s.Key("Del");
    s.Type("z");
    ASSERT_TRUE(s.WaitUntil([&] { return Shows(s, "│ zürich1 "); })) << s.Screen();
    s.Key("Tab");
    s.Type("/srv/€uro");
    ASSERT_TRUE(s.WaitUntil([&] { return Shows(s, "│ /srv/€uro "); })) << s.Screen();

    s.Key("Alt+X");
    ExpectCleanEnd(s);
}

TEST_F(Demo, MouseEscAndMenus) {
    TTermSession s(Opts());
    ASSERT_TRUE(s.WaitForText("Alles aus")) << s.Screen();
    ASSERT_TRUE(s.MouseReporting());
    int y = s.RowOf("[ ] Maus");
    ASSERT_GT(y, 0);
    s.Click(s.ColumnOf(y, "[ ] Maus") + 1, y);
    ASSERT_TRUE(s.WaitUntil([&] { return Shows(s, "[X] Maus"); })) << s.Screen();

    // A lone Esc reaches the dialog as Esc: cancel gives back the data the
    // dialog was loaded with.
    s.Key("Esc");
    ASSERT_TRUE(s.WaitUntil([&] { return Shows(s, "[ ] Maus"); })) << s.Screen();
    EXPECT_TRUE(Shows(s, "[X] Grafik"));

    // The all-off button empties every check box and is retitled.
    int by = s.RowOf("Alles aus");
    s.Click(s.ColumnOf(by, "Alles aus") + 2, by);
    ASSERT_TRUE(s.WaitForText("Alles an")) << s.Screen();
    EXPECT_FALSE(Shows(s, "[X]"));

    // F10 opens the first menu, Esc closes it again.
    std::string before = s.ScreenWithoutClock();
    s.Key("F10");
    ASSERT_TRUE(s.WaitForText("Dialog modal...")) << s.Screen();
    s.Key("Esc");
    ASSERT_TRUE(s.WaitUntil([&] { return s.ScreenWithoutClock() == before; })) << s.Screen();

    // A message box from its button, closed with its O~K~ button.
    int my = s.RowOf("Meldung   ");
    s.Click(s.ColumnOf(my, "Meldung   ") + 1, my);
    ASSERT_TRUE(s.WaitForText("Dies ist ein Meldungsfenster.")) << s.Screen();
    EXPECT_TRUE(Shows(s, "Information"));
    s.Key("Enter");
    ASSERT_TRUE(s.WaitUntil([&] { return !Shows(s, "Meldungsfenster"); })) << s.Screen();

    s.Key("Alt+X");
    ExpectCleanEnd(s);
}

TEST_F(Demo, ResizeRecentresClipsAndComesBack) {
    TTermSession s(Opts());
    ASSERT_TRUE(s.WaitForText("Steuerelemente"));
    ASSERT_TRUE(s.WaitForText("Alt-X Beenden"));
    std::string original = s.ScreenWithoutClock();
    int frameRow = s.RowOf("Steuerelemente");
    int left = s.ColumnOf(frameRow, "╔");
    int width = s.ColumnOf(frameRow, "╗") - left + 1;
    ASSERT_GT(width, 10);

    s.Resize(100, 30);
    ASSERT_TRUE(s.WaitUntil([&] {
        int row = s.RowOf("Steuerelemente");
        return row >= 0 && s.ColumnOf(row, "╔") == (100 - width) / 2;
    })) << s.Screen();
    EXPECT_TRUE(s.WaitUntil([&] { return s.Row(29).find("Alt-X Beenden") == 1; })) << s.Row(29);

    // Far too small for the dialog: clipped, still alive, and never with
    // its corner off the desktop.
    for (auto [c, r] : {std::pair{30, 8}, std::pair{1, 1}, std::pair{2, 3}}) {
        s.Resize(c, r);
        s.WaitQuiet(50, 1000);
        ASSERT_TRUE(s.Running()) << c << "x" << r;
    }
    s.Resize(80, 25);
    ASSERT_TRUE(s.WaitUntil([&] { return s.ScreenWithoutClock() == original; }))
        << s.ScreenWithoutClock();
    s.Key("Alt+X");
    ExpectCleanEnd(s);
}

TEST_F(Demo, DialogDraggedPastTheEdgeAndBack) {
    TTermSession s(Opts());
    ASSERT_TRUE(s.WaitForText("Steuerelemente"));
    ASSERT_TRUE(s.WaitForText("Alt-X Beenden"));
    std::string original = s.ScreenWithoutClock();
    int top = s.RowOf("Steuerelemente");
    int left = s.ColumnOf(top, "╔");
    ASSERT_GE(left, 0);

    // Grab the top frame and pull it far beyond the bottom-right corner. A
    // drag is many mouse reports; on a loaded machine the last one is
    // painted well after the first, so the waits here are long ones.
    constexpr int kPatientMs = 15000;
    s.Drag(left + 1, top, s.Cols() + 40, s.Rows() + 20);
    ASSERT_TRUE(s.WaitUntil([&] { return s.ColumnOf(top, "╔") != left; }, kPatientMs))
        << s.Screen();
    s.WaitQuiet(200, kPatientMs);
    ASSERT_TRUE(s.Running());
    int newTop = -1, newLeft = -1;
    for (int y = 1; y < s.Rows() - 1 && newTop < 0; ++y) {
        if (s.ColumnOf(y, "╔") >= 0) {
            newTop = y;
            newLeft = s.ColumnOf(y, "╔");
        }
    }
    ASSERT_GE(newTop, 0) << "the frame must stay reachable:\n" << s.Screen();
    EXPECT_GT(newLeft + newTop, left + top) << s.Screen();
    EXPECT_TRUE(s.WaitForText("Alt-X Beenden")) << "status line overdrawn";

    s.Drag(newLeft + 1, newTop, left + 1, top);
    ASSERT_TRUE(s.WaitUntil([&] { return s.ScreenWithoutClock() == original; }, kPatientMs))
        << s.ScreenWithoutClock();
    s.Key("Alt+X");
    ExpectCleanEnd(s);
}

// Seconds of the day shown by the clock at the right end of the menu bar.
int ClockSeconds(const TTermSession& s) {
    std::string row = s.Row(0);
    std::string t = row.substr(row.size() - 9, 8);
    if (t.size() != 8 || t[2] != ':' || t[5] != ':') {
        return -1;
    }
    return std::stoi(t.substr(0, 2)) * 3600 + std::stoi(t.substr(3, 2)) * 60 +
           std::stoi(t.substr(6, 2));
}

// The clock goes on by one second at a time, with nothing else happening.
TEST_F(Demo, ClockShowsEverySecond) {
    TTermSession s(Opts());
    ASSERT_TRUE(s.WaitForText("Alt-X Beenden"));
    using Clock = std::chrono::steady_clock;
    int shown = ClockSeconds(s);
    ASSERT_GE(shown, 0) << s.Row(0);
    auto seenAt = Clock::now();
    for (int tick = 0; tick < 4; ++tick) {
        ASSERT_TRUE(s.WaitUntil([&] { return ClockSeconds(s) != shown; }, 2500))
            << "no new second after " << shown;
        const auto now = Clock::now();
        int next = ClockSeconds(s);
        // A jump only counts when this side was watching: on a loaded machine
        // the test itself may not get to read the screen for a second.
        if (now - seenAt < std::chrono::milliseconds(1500)) {
            EXPECT_EQ(next, (shown + 1) % 86400) << "the clock jumped";
        }
        shown = next;
        seenAt = now;
    }
}

// Being killed is a way out too: the terminal still gets its modes back.
TEST_F(Demo, SignalsRestoreTheTerminal) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        TTermSession s(Opts());
        ASSERT_TRUE(s.WaitForText("Steuerelemente"));
        ASSERT_FALSE(s.TerminalRestored());
        s.Signal(sig);
        int status = 0;
        ASSERT_TRUE(s.WaitExit(5000, &status)) << "signal " << sig;
        EXPECT_TRUE(s.TerminalRestored()) << "signal " << sig;
        EXPECT_TRUE(WIFSIGNALED(status) || WIFEXITED(status)) << "signal " << sig;
    }
}

TEST_F(Demo, RefusesToStartWithoutATerminal) {
    ExpectRefusalWithoutTerminal();
}

}  // namespace
