// F2 in an option dialog shows what the INI file says of the focused option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/analysis_options.h"
#include "dialogs/hardware_report.h"
#include "dialogs/openers.h"
#include "tests/dialogs/dialog_harness.h"
#include "tui/core/keys.h"

namespace {

struct THelpCase {
    const char* name;
    const TOptionDialogDef& (*def)();
    char alt;                    // the hot key of the cluster to focus, 0 for the first one
    std::vector<uint16_t> keys;  // then these keys before F2
    const char* first;
    const char* last;
};

class OptionHelpTest : public ::testing::TestWithParam<THelpCase> {};

TEST_P(OptionHelpTest, F2ShowsTheCommentOfTheFocusedItemAndEscCloses) {
    const THelpCase& c = GetParam();
    TDialogHarness h;
    std::string title;
    if (c.alt != 0)
        h.Then([&] { h.term.PushAlt(c.alt); });
    for (uint16_t key : c.keys) h.Then([&h, key] { h.term.PushKey(key); });
    h.Then([&] {
        title = h.Front()->Title();
        h.term.PushKey(kbF2);
    });
    h.Then([&] {
        EXPECT_EQ(h.Front()->Title(), "Hilfe");
        const std::string screen = [&] {
            std::string s;
            for (int y = 0; y < 25; ++y) s += h.term.RowText(y) + "\n";
            return s;
        }();
        EXPECT_NE(screen.find(c.first), std::string::npos) << screen;
        EXPECT_NE(screen.find(c.last), std::string::npos) << screen;
        h.term.PushKey(kbEsc);
    });
    h.Then([&] {
        EXPECT_EQ(h.Front()->Title(), title);
        h.term.PushKey(kbEsc);
    });
    RunStandardOpener(h.app, c.def(), h.state);
    EXPECT_TRUE(h.AllStepsRan());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, OptionHelpTest,
    ::testing::Values(THelpCase{"TscSafetyCheck",
                                ProcessorOptionsDef,
                                0,
                                {kbDown, kbDown},
                                "Bevor der CPU-Takt aus dem TSC ausgelesen wird",
                                "als sonst anzutreffen."},
                      THelpCase{"ScreenModeRadioButtons",
                                GraphicsOptionsDef,
                                0,
                                {kbTab, kbDown},
                                "Hier wird angegeben, welche Bildschirmmodi",
                                "3 = VGA-Modi und alle VESA-Modi"},
                      THelpCase{"CyrixBit",
                                ProcessorOptionsDef,
                                0,
                                {kbDown, kbDown, kbDown},
                                "Bei Cyrix 6x86 Prozessoren",
                                "zuvor eingeschaltet werden soll."},
                      THelpCase{"NoCommentAboveTheRun",
                                HardwareReportDef,
                                'G',
                                {kbDown},
                                "Keine Hilfe zu dieser Option.",
                                "Keine Hilfe zu dieser Option."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
