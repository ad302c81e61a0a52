// SPDX-License-Identifier: MIT
#include <ctime>

#include "tests/app/app_support.h"
#include "tui/core/colors.h"
#include "tui/core/keys.h"

namespace {

std::string Hms(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
    return buf;
}

using ClockTest = AppTest;

// The clock stands at the right end of the menu row and moves on once a
// second, also while a modal dialog waits for input.
TEST_F(ClockTest, ShowsTimeAndTicksUnderModalDialog) {
    auto app = MakeApp();
    auto expectClock = [&](std::time_t t) {
        EXPECT_EQ(term_.Text(71, 0, 8), Hms(t));
        EXPECT_EQ(term_.Text(79, 0, 1), " ");
        EXPECT_EQ(term_.CellAt(71, 0).Attr, Colors::MenuNormal);
    };
    Then([&] {
        expectClock(now_);
        term_.PushKey(kbF1);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Über ZUX");
        now_ += 1;
    });
    Then([&] {
        expectClock(now_);
        now_ += 3599;
    });
    Then([&] {
        expectClock(now_);
        ASSERT_EQ(TopTitle(*app), "Über ZUX");
        term_.PushKey(kbEsc);
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

// At every width the clock takes the last nine cells of the menu row; it
// gives way only while the row is too narrow for it beside the menu titles,
// and comes back when the terminal grows again.
TEST_F(ClockTest, KeepsTheRightEndOfTheMenuRowAcrossResizes) {
    term_.Resize(60, 25);
    auto app = MakeApp();
    auto expectClockAt = [&](int width) {
        EXPECT_EQ(term_.Text(width - 9, 0, 8), Hms(now_)) << "width " << width;
        EXPECT_EQ(term_.Text(width - 1, 0, 1), " ");
    };
    Then([&] {
        expectClockAt(60);
        term_.Resize(132, 30);
    });
    for (int width : {132, 200, 80}) {
        Then([&, width] {
            expectClockAt(width);
            term_.Resize(width == 132 ? 200 : width == 200 ? 80 : 20, 25);
        });
    }
    Then([&] {
        // 20 columns: the titles keep the row, no digit of the clock shows.
        EXPECT_EQ(term_.RowText(0).find(':'), std::string::npos);
        EXPECT_NE(term_.RowText(0).find("Über"), std::string::npos);
        term_.Resize(80, 25);
    });
    Then([&] { expectClockAt(80); });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

}  // namespace
