// SPDX-License-Identifier: MIT
#include "tests/app/app_support.h"
#include "tui/core/keys.h"

namespace {

using SizeHintTest = AppTest;

// A dialog that does not fit is not silently cut off: the status line says
// what size it needs, keys still reach the dialog, and the keys of the status
// line come back once nothing is too large any more.
TEST_F(SizeHintTest, StatusLineNamesTheSizeTheFrontDialogNeeds) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    TPoint need;
    Then([&] {
        EXPECT_NE(term_.RowText(24).find("Alt-X"), std::string::npos);
        term_.PushCommand(cmAnalysisOptions);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Analyseauswahl");
        need = TopWindow(*app)->Size();
        term_.Resize(need.X - 1, need.Y + 1);
    });
    Then([&] {
        const std::string expected = "Fenster zu klein: " + std::to_string(need.X) + "x" +
                                     std::to_string(need.Y + 2) + " nötig";
        EXPECT_NE(term_.RowText(need.Y).find(expected), std::string::npos) << term_.RowText(need.Y);
        term_.PushKey(kbEsc);
    });
    Then([&] {
        EXPECT_EQ(TopTitle(*app), "");
        EXPECT_EQ(term_.RowText(need.Y).find("zu klein"), std::string::npos);
        EXPECT_NE(term_.RowText(need.Y).find("Alt-X"), std::string::npos);
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

}  // namespace
