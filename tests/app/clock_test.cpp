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
        EXPECT_EQ(term.Text(71, 0, 8), Hms(t));
        EXPECT_EQ(term.Text(79, 0, 1), " ");
        EXPECT_EQ(term.CellAt(71, 0).attr, Colors::MenuNormal);
    };
    Then([&] {
        expectClock(now);
        term.PushKey(kbF1);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Über ZUX");
        now += 1;
    });
    Then([&] {
        expectClock(now);
        now += 3599;
    });
    Then([&] {
        expectClock(now);
        ASSERT_EQ(TopTitle(*app), "Über ZUX");
        term.PushKey(kbEsc);
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

// At every width the clock takes the last nine cells of the menu row; it
// gives way only while the row is too narrow for it beside the menu titles,
// and comes back when the terminal grows again.
TEST_F(ClockTest, KeepsTheRightEndOfTheMenuRowAcrossResizes) {
    term.Resize(60, 25);
    auto app = MakeApp();
    auto expectClockAt = [&](int width) {
        EXPECT_EQ(term.Text(width - 9, 0, 8), Hms(now)) << "width " << width;
        EXPECT_EQ(term.Text(width - 1, 0, 1), " ");
    };
    Then([&] {
        expectClockAt(60);
        term.Resize(132, 30);
    });
    for (int width : {132, 200, 80}) {
        Then([&, width] {
            expectClockAt(width);
            term.Resize(width == 132 ? 200 : width == 200 ? 80 : 20, 25);
        });
    }
    Then([&] {
        // 20 columns: the titles keep the row, no digit of the clock shows.
        EXPECT_EQ(term.RowText(0).find(':'), std::string::npos);
        EXPECT_NE(term.RowText(0).find("Über"), std::string::npos);
        term.Resize(80, 25);
    });
    Then([&] { expectClockAt(80); });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

}  // namespace
