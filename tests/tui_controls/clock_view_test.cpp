// SPDX-License-Identifier: MIT
#include "tui/controls/clock_view.h"

#include <cstdlib>

#include "fixture.h"
#include "tui/core/colors.h"

namespace {

// A program whose idle hook ticks the clock, as the application's does.
class TClockProgram : public TTestProgram {
  public:
    explicit TClockProgram(THeadlessTerminal& term) : TTestProgram(term) {
        // The clock reads Now through the captured program, so a test sets the time by assigning
        // the member and no real time gets in.
        Clock = Insert(std::make_unique<TClockView>(TRect(71, 0, 80, 1), [this] { return Now; }));
    }
    void Idle() override { Clock->Update(); }
    std::time_t Now = 0;
    TClockView* Clock;
};

class ClockTest : public ::testing::Test {
  protected:
    ClockTest() {
        // The expected texts are in UTC, so the zone is fixed before a clock formats anything;
        // tzset() makes the C library read TZ again.
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

TEST_F(ClockTest, ShowsTheTimeWithLeadingZeros) {
    THeadlessTerminal term;
    TClockProgram program(term);
    // 3725 is 1 * 3600 + 2 * 60 + 5, hence "01:02:05".
    const std::vector<std::pair<std::time_t, std::string>> cases = {
        {0, "00:00:00"}, {3725, "01:02:05"}, {45296, "12:34:56"}, {86399, "23:59:59"}};
    for (const auto& [t, text] : cases) {
        program.Now = t;
        program.Clock->Update();
        program.Redraw();
        EXPECT_EQ(program.Clock->Text(), text);
        EXPECT_EQ(term.Text(71, 0, 9), text + " ");
        for (int x = 71; x < 80; ++x) EXPECT_EQ(term.CellAt(x, 0).Attr, Colors::MenuNormal);
    }
}

TEST_F(ClockTest, RedrawsOnlyWhenTheSecondChanges) {
    for (int step : {0, 1}) {
        SCOPED_TRACE(step);
        THeadlessTerminal term;
        TClockProgram program(term);
        program.Now = 100;
        std::vector<int> presents;
        // Notes the number of presents so far, then moves the time by step. With step 0 no present
        // may follow, with step 1 exactly one per round. The fourth call pushes cmQuit, so that
        // Run() returns.
        term.OnEmpty = [&](THeadlessTerminal& t) {
            presents.push_back(t.Presents());
            program.Now += step;
            if (presents.size() == 4)
                t.PushCommand(cmQuit);
        };
        program.Run();
        ASSERT_EQ(presents.size(), 4u);
        for (size_t i = 1; i < presents.size(); ++i) EXPECT_EQ(presents[i] - presents[i - 1], step);
    }
}

}  // namespace
