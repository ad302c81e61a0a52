// The toggle of every option dialog: its title chosen at construction, and
// a press that writes all sixteen bits of every toggled word at once,
// retitles the button with the hot key following and leaves the rest alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/analysis_options.h"
#include "dialogs/config_files_report.h"
#include "dialogs/hardware_report.h"
#include "dialogs/menu_reports.h"
#include "dialogs/misc_report.h"
#include "dialogs/openers.h"
#include "dialogs/pnp_report.h"
#include "dialogs/port_diagnosis.h"
#include "dialogs/toggle_flags.h"
#include "tests/dialogs/dialog_harness.h"
#include "tui/core/keys.h"

namespace {

using TWords = std::vector<uint16_t*>;

struct TToggleCase {
    const char* name;
    int flagNo;
    std::function<std::unique_ptr<TOptionDialog>(TRunState&)> make;
    std::function<TWords(TSettings&)> words;  // the words its toggle switches
    std::string on;
    std::string off;
};

std::vector<TToggleCase> Cases() {
    const std::string on = "Alles a~n~";
    const std::string off = "Alles au~s~";
    auto def = [](const TOptionDialogDef& (*f)()) {
        return [f](TRunState& state) { return std::make_unique<TOptionDialog>(f(), state); };
    };
    return {
        {"Hardwaremenü", 1,
         [](TRunState& state) {
             return std::make_unique<TOptionDialog>(HardwareReportDef(), state);
         },
         [](TSettings& s) -> TWords {
             auto& h = s.HardwareReport;
             return {&h.Mainboard, &h.Bios,         &h.Cmos,    &h.BusSystems,   &h.Graphics,
                     &h.Ports,     &h.InputDevices, &h.Network, &h.Miscellaneous};
         },
         "A. a~n~", "A. au~s~"},
        {"Plug&Play-Optionen", 2, def(PnpReportDef),
         [](TSettings& s) -> TWords { return {&s.PnpReport}; }, on, off},
        {"Schnittstellen-Diagnose", 3, def(PortDiagnosisDef),
         [](TSettings& s) -> TWords {
             return {&s.ComDiag, &s.LptDiag};
         },
         on, off},
        {"Speichermenü", 4, def(MemoryReportDef),
         [](TSettings& s) -> TWords { return {&s.MemoryReport}; }, on, off},
        {"Laufwerksmenü", 5, def(DriveReportDef),
         [](TSettings& s) -> TWords { return {&s.DriveReport}; }, on, off},
        {"Softwaremenü", 6, def(SoftwareReportDef),
         [](TSettings& s) -> TWords { return {&s.SoftwareReport}; }, on, off},
        {"Benchmarkmenü", 7, def(BenchmarkReportDef),
         [](TSettings& s) -> TWords { return {&s.BenchmarkReport}; }, on, off},
        {"Konfigurationsdateien", 8, def(ConfigFilesReportDef),
         [](TSettings& s) -> TWords {
             return {&s.SystemFilesReport, &s.ExtraFilesReport};
         },
         on, off},
        {"Sonstiges", 9, def(MiscReportDef),
         [](TSettings& s) -> TWords {
             return {&s.DumpReport, &s.OtherReport};
         },
         on, off},
        {"Grafikoptionen", 10, def(GraphicsOptionsDef),
         [](TSettings& s) -> TWords { return {&s.GraphicsOpts}; }, on, off},
        {"Prozessoroptionen", 11, def(ProcessorOptionsDef),
         [](TSettings& s) -> TWords { return {&s.ProcessorOpts}; }, on, off},
        {"Interruptoptionen", 12, def(InterruptOptionsDef),
         [](TSettings& s) -> TWords { return {&s.InterruptOpts}; }, on, off},
        {"I/O-Portoptionen", 13, def(PortOptionsDef),
         [](TSettings& s) -> TWords { return {&s.PortOpts}; }, on, off},
        {"Sonstige Optionen", 14, def(OtherOptionsDef),
         [](TSettings& s) -> TWords { return {&s.OtherOpts}; }, on, off},
    };
}

bool AllAre(const TWords& words, uint16_t value) {
    for (uint16_t* w : words)
        if (*w != value)
            return false;
    return true;
}

}  // namespace

TEST(ToggleTest, TitleAtConstructionFollowsTheFlagWhichOnlyAClearRecordSets) {
    struct TState {
        bool somethingOn;
        bool flagBefore;
        bool flagAfter;
        bool onTitle;
    };
    const TState states[] = {
        {false, false, true, true},  // all clear: the flag is set, whatever it was
        {true, false, false, false},
        {true, true, true, true},  // never set false at construction
    };
    for (const TToggleCase& c : Cases()) {
        for (const TState& st : states) {
            SCOPED_TRACE(std::string(c.name) + (st.somethingOn ? " on" : " clear") +
                         (st.flagBefore ? " flag" : ""));
            TRunState state;
            // The last toggled word only, one bit beyond any check box.
            if (st.somethingOn)
                *c.words(state.Record).back() = 0x8000;
            ToggleFlag(state.Toggles, c.flagNo) = st.flagBefore;
            std::unique_ptr<TOptionDialog> d = c.make(state);
            EXPECT_EQ(ToggleFlag(state.Toggles, c.flagNo), st.flagAfter);
            EXPECT_EQ(d->Toggle()->Title(), st.onTitle ? c.on : c.off);
        }
    }
}

TEST(ToggleTest, PressWritesThroughAtOnceAndOffThenOnEndsAllOn) {
    for (const TToggleCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        TDialogHarness h;
        *c.words(h.state.Record).front() = 0x0001;
        const TWords words = c.words(h.state.Record);
        TSettings others = h.state.Record;  // what the toggle must leave alone
        // First press switches off (flag false, something on).
        h.Then([&] {
            EXPECT_EQ(h.Front()->Title(), c.name);
            h.term.PushAlt('S');
        });
        h.Then([&] {
            EXPECT_TRUE(AllAre(words, 0));
            EXPECT_EQ(dynamic_cast<TOptionDialog*>(h.Front())->Toggle()->Title(), c.on);
            EXPECT_TRUE(ToggleFlag(h.state.Toggles, c.flagNo));
            h.term.PushAlt('N');  // the hot key followed the title
        });
        h.Then([&] {
            EXPECT_TRUE(AllAre(words, 0xFFFF));
            EXPECT_EQ(dynamic_cast<TOptionDialog*>(h.Front())->Toggle()->Title(), c.off);
            EXPECT_FALSE(ToggleFlag(h.state.Toggles, c.flagNo));
            h.term.PushKey(kbEsc);
        });
        RunUnsavedOpener(h.app, c.make(h.state));
        EXPECT_TRUE(h.AllStepsRan());
        // Nothing but the toggled words (and, in two dialogs, their address
        // texts) changed.
        for (uint16_t* w : c.words(others)) *w = 0xFFFF;
        others.ComXAddr = h.state.Record.ComXAddr;
        others.ComXAddrKept = h.state.Record.ComXAddrKept;
        others.LptXAddr = h.state.Record.LptXAddr;
        others.LptXAddrKept = h.state.Record.LptXAddrKept;
        others.CustomDump = h.state.Record.CustomDump;
        others.CustomDumpKept = h.state.Record.CustomDumpKept;
        EXPECT_EQ(h.state.Record, others);
    }
}

TEST(ToggleTest, GraphicsToggleKeepsTheRadioButtonTheUserSelected) {
    TDialogHarness h;
    h.state.Record.ScreenModeLimit = 0;
    h.Then([&] {
        h.term.PushKey(kbTab);   // to the radio buttons
        h.term.PushKey(kbDown);  // "VGA-Modi und die ersten 4 VESA-Modi"
        h.term.PushAlt('N');
    });
    h.Then([&] {
        EXPECT_EQ(h.state.Record.GraphicsOpts, 0xFFFF);
        EXPECT_EQ(h.state.Record.ScreenModeLimit, 1);
        h.term.PushAlt('O');
    });
    RunStandardOpener(h.app, GraphicsOptionsDef(), h.state);
    EXPECT_EQ(h.state.Record.GraphicsOpts, 0xFFFF);
    EXPECT_EQ(h.state.Record.ScreenModeLimit, 1);
}
