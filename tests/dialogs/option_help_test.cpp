// SPDX-License-Identifier: MIT
// F2 in an option dialog shows what the INI file says of the focused option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/analysis_options.h"
#include "dialogs/file_paths.h"
#include "dialogs/hardware_report.h"
#include "dialogs/openers.h"
#include "dialogs/report_menu.h"
#include "tests/dialogs/dialog_harness.h"
#include "tui/core/keys.h"

namespace {

// One focused option and the help expected for it. Def is null in the rows that set Run, so it may
// be called only when Run is null.
struct THelpCase {
    const char* Name;
    const TOptionDialogDef& (*Def)();
    char Alt;                    // the hot key of the cluster to focus, 0 for the first one
    // Each key is sent at a wait of its own; from the first item, two kbDown reach the third.
    std::vector<uint16_t> Keys;  // then these keys before F2
    // First and Last are searched for separately, anywhere on the screen, and may be the same text
    // when the help is a single sentence.
    const char* First;
    const char* Last;
    // A selection dialog instead of the option dialog of Def.
    void (*Run)(TProgram&, TRunState&) = nullptr;
};

class OptionHelpTest : public ::testing::TestWithParam<THelpCase> {};

// The script passes through three stages: the option dialog, the help opened over it, and the
// option dialog again. Each stage is a separate step because the dialog in front changes only
// after the pushed key has been handled.
TEST_P(OptionHelpTest, F2ShowsTheCommentOfTheFocusedItemAndEscCloses) {
    const THelpCase& c = GetParam();
    TDialogHarness h;
    // Declared outside the steps because one step fills it and a later one compares with it.
    std::string title;
    if (c.Alt != 0)
        h.Then([&] { h.Term.PushAlt(c.Alt); });
    // The key is captured by value, as the loop variable is gone when the step runs.
    for (uint16_t key : c.Keys) h.Then([&h, key] { h.Term.PushKey(key); });
    h.Then([&] {
        // Read from the running dialog, which also works for the rows that have no Def.
        title = h.Front()->Title();
        h.Term.PushKey(kbF2);
    });
    h.Then([&] {
        EXPECT_EQ(h.Front()->Title(), "Hilfe");
        // Joins all 25 rows of the default harness. The line breaks between them mean that a
        // searched text must fit on one row.
        const std::string screen = [&] {
            std::string s;
            for (int y = 0; y < 25; ++y) s += h.Term.RowText(y) + "\n";
            return s;
        }();
        EXPECT_NE(screen.find(c.First), std::string::npos) << screen;
        EXPECT_NE(screen.find(c.Last), std::string::npos) << screen;
        // Closes the help alone; the next step proves it by finding the first title again.
        h.Term.PushKey(kbEsc);
    });
    // The second Esc ends the option dialog, without which the call below would not return.
    h.Then([&] {
        EXPECT_EQ(h.Front()->Title(), title);
        h.Term.PushKey(kbEsc);
    });
    // Run has to be tested first, since its rows have a null Def.
    if (c.Run != nullptr)
        c.Run(h.App, h.State);
    else
        RunStandardOpener(h.App, c.Def(), h.State);
    // Also catches an F2 that opens nothing: the Esc meant for the help would then end the option
    // dialog, and the last step would never run.
    EXPECT_TRUE(h.AllStepsRan());
}

// The final lambda makes Name part of the test's name, so each Name must be unique and made of
// letters and digits, as gtest requires. Options without a comment have rows too: the help still
// opens and shows a fixed sentence.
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
                                "Keine Hilfe zu dieser Option."},
                      // The first key of a menu stands under the menu's heading.
                      THelpCase{"UnderAMenuHeading",
                                HardwareReportDef,
                                0,
                                {},
                                "Keine Hilfe zu dieser Option.",
                                "Schlüssel in der Datei: Mainboard......"},
                      // The selection dialogs give help on their options too.
                      THelpCase{"SelectionCheckBox",
                                nullptr,
                                0,
                                {},
                                "Hier wird für jedes Analysefenster einzeln",
                                "Systemüberblick",
                                RunReportSelection},
                      THelpCase{"FilePathInputLine",
                                nullptr,
                                0,
                                {kbTab},
                                "Hier können weitere Dateien zum Anzeigen",
                                "Schlüssel in der Datei: DATEINAME2..",
                                RunFilePathsDialog}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
