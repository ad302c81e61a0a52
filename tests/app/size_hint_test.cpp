#include "tests/app/app_support.h"
#include "tui/core/keys.h"

namespace {

using SizeHintTest = AppTest;

// A dialog that does not fit is not silently cut off: the status line says
// what size it needs, keys still reach the dialog, and the keys of the status
// line come back once nothing is too large any more.
TEST_F(SizeHintTest, StatusLineNamesTheSizeTheFrontDialogNeeds) {
    WriteIniFixture(dir.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    TPoint need;
    Then([&] {
        EXPECT_NE(term.RowText(24).find("Alt-X"), std::string::npos);
        term.PushCommand(cmAnalysisOptions);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Analyseauswahl");
        need = TopWindow(*app)->Size();
        term.Resize(need.x - 1, need.y + 1);
    });
    Then([&] {
        const std::string expected = "Fenster zu klein: " + std::to_string(need.x) + "x" +
                                     std::to_string(need.y + 2) + " nötig";
        EXPECT_NE(term.RowText(need.y).find(expected), std::string::npos) << term.RowText(need.y);
        term.PushKey(kbEsc);
    });
    Then([&] {
        EXPECT_EQ(TopTitle(*app), "");
        EXPECT_EQ(term.RowText(need.y).find("zu klein"), std::string::npos);
        EXPECT_NE(term.RowText(need.y).find("Alt-X"), std::string::npos);
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

}  // namespace
