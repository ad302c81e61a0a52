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

}  // namespace
