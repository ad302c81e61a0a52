// SPDX-License-Identifier: MIT
#include <ctime>
#include <regex>

#include "tests/app_e2e/zux_run.h"

namespace {

// The real program at sizes other than 80 x 25, read through the emulator.
class ScreenSizeEndToEnd : public TZuxRun {
  protected:
    TTermSession& StartAt(int cols, int rows) {
        TTermSession::Options o;
        o.Program = ZUX_BINARY;
        o.Cwd = dir_;
        o.Cols = cols;
        o.Rows = rows;
        session_ = std::make_unique<TTermSession>(o);
        return *session_;
    }
    // Whether "hh:mm:ss" stands in the last nine cells of the menu row, the
    // last of them blank.
    static bool ClockAtRightEnd(const TTermSession& s) {
        const std::string row = s.Row(0);
        static const std::regex clock("[0-2][0-9]:[0-5][0-9]:[0-6][0-9] $");
        return std::regex_search(row, clock) && s.ColumnOf(0, ":") == s.Cols() - 7;
    }
};

TEST_F(ScreenSizeEndToEnd, ClockKeepsTheRightEndOfTheMenuRow) {
    for (int cols : {60, 80, 132, 200}) {
        SCOPED_TRACE(cols);
        TTermSession& s = StartAt(cols, 25);
        ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
        EXPECT_TRUE(s.WaitUntil([&] { return ClockAtRightEnd(s); })) << s.Row(0);
        session_.reset();
    }
    // Across resizes, also back from a width where it had to give way.
    TTermSession& s = StartAt(60, 25);
    ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
    for (int cols : {132, 80, 20, 200}) {
        SCOPED_TRACE(cols);
        s.Resize(cols, 25);
        if (cols == 20) {
            EXPECT_TRUE(s.WaitUntil([&] { return s.Row(0).find(':') == std::string::npos; }))
                << s.Row(0);
        } else {
            EXPECT_TRUE(s.WaitUntil([&] { return ClockAtRightEnd(s); })) << s.Row(0);
        }
    }
}

TEST_F(ScreenSizeEndToEnd, TooSmallForTheDialogSaysTheSizeAndKeysStillWork) {
    TTermSession& s = StartAt(80, 25);
    ASSERT_TRUE(s.WaitForText("Fehlende Konfigurationsdatei")) << s.Screen();
    s.Key("F1");
    ASSERT_TRUE(s.WaitForText("Konfigurationsprogramm")) << s.Screen();
    s.Resize(30, 8);
    ASSERT_TRUE(s.WaitUntil([&] {
        return s.Row(7).find("Fenster zu klein: ") != std::string::npos;
    })) << s.Screen();
    EXPECT_NE(s.Row(7).find(" nötig"), std::string::npos) << s.Row(7);
    s.Key("Enter");  // closes the about box although its button is out of sight
    s.Resize(80, 25);
    // The resize may be drawn before the Enter is read: wait for both.
    ASSERT_TRUE(s.WaitUntil([&] {
        const std::string screen = s.Screen();
        return screen.find("Alt-X") != std::string::npos &&
               screen.find("Konfigurationsprogramm") == std::string::npos;
    })) << s.Screen();
    EXPECT_EQ(s.Screen().find("Fenster zu klein"), std::string::npos) << s.Screen();
}

}  // namespace
