// SPDX-License-Identifier: MIT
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

// Runs a table of option dialogs through two checks: the title and flag right after construction,
// and what pressing the toggle button does to the settings. A row joins a dialog's definition and
// maker with the words its button switches and its two titles. Words returns pointers into the
// record it is given, so one row can address both the live record and a copy, as long as that
// record lives. The last test stands apart and presses the button after a radio button was moved.
struct TToggleCase {
    const char* Name;
    TOptionDialogDefFn Def;
    std::function<std::unique_ptr<TOptionDialog>(TRunState&)> Make;
    std::function<TWords(TSettings&)> Words;  // the words its toggle switches
    std::string On;
    std::string Off;
};

// The letter between tildes is the hot key, so the on title answers to Alt+N and the off title to
// Alt+S. The press test sends these keys, so changed titles need changed keys there.
std::vector<TToggleCase> Cases() {
    const std::string on = "Alles a~n~";
    const std::string off = "Alles au~s~";
    // Captures the function pointer, not a dialog: f runs when the maker is called, and each call
    // builds a new dialog on the state passed in.
    auto def = [](const TOptionDialogDef& (*f)()) {
        return [f](TRunState& state) { return std::make_unique<TOptionDialog>(f(), state); };
    };
    return {
        {"Hardwaremenü", HardwareReportDef,
         [](TRunState& state) {
             return std::make_unique<TOptionDialog>(HardwareReportDef(), state);
         },
         [](TSettings& s) -> TWords {
             // The order counts: the press test sets a bit in the first word, the construction
             // test in the last, so Mainboard and Miscellaneous are the ones probed.
             auto& h = s.HardwareReport;
             return {&h.Mainboard, &h.Bios,         &h.Cmos,    &h.BusSystems,   &h.Graphics,
                     &h.Ports,     &h.InputDevices, &h.Network, &h.Miscellaneous};
         },
         "A. a~n~", "A. au~s~"},
        {"Plug&Play-Optionen", PnpReportDef, def(PnpReportDef),
         [](TSettings& s) -> TWords { return {&s.PnpReport}; }, on, off},
        {"Schnittstellen-Diagnose", PortDiagnosisDef, def(PortDiagnosisDef),
         [](TSettings& s) -> TWords {
             // With two words behind one button, one test presets ComDiag alone and the other
             // LptDiag alone, so a toggle that looked at a single word would fail.
             return {&s.ComDiag, &s.LptDiag};
         },
         on, off},
        {"Speichermenü", MemoryReportDef, def(MemoryReportDef),
         [](TSettings& s) -> TWords { return {&s.MemoryReport}; }, on, off},
        {"Laufwerksmenü", DriveReportDef, def(DriveReportDef),
         [](TSettings& s) -> TWords { return {&s.DriveReport}; }, on, off},
        {"Softwaremenü", SoftwareReportDef, def(SoftwareReportDef),
         [](TSettings& s) -> TWords { return {&s.SoftwareReport}; }, on, off},
        {"Benchmarkmenü", BenchmarkReportDef, def(BenchmarkReportDef),
         [](TSettings& s) -> TWords { return {&s.BenchmarkReport}; }, on, off},
        {"Konfigurationsdateien", ConfigFilesReportDef, def(ConfigFilesReportDef),
         [](TSettings& s) -> TWords {
             return {&s.SystemFilesReport, &s.ExtraFilesReport};
         },
         on, off},
        {"Sonstiges", MiscReportDef, def(MiscReportDef),
         [](TSettings& s) -> TWords {
             return {&s.DumpReport, &s.OtherReport};
         },
         on, off},
        {"Grafikoptionen", GraphicsOptionsDef, def(GraphicsOptionsDef),
         [](TSettings& s) -> TWords { return {&s.GraphicsOpts}; }, on, off},
        {"Prozessoroptionen", ProcessorOptionsDef, def(ProcessorOptionsDef),
         [](TSettings& s) -> TWords { return {&s.ProcessorOpts}; }, on, off},
        {"Interruptoptionen", InterruptOptionsDef, def(InterruptOptionsDef),
         [](TSettings& s) -> TWords { return {&s.InterruptOpts}; }, on, off},
        {"I/O-Portoptionen", PortOptionsDef, def(PortOptionsDef),
         [](TSettings& s) -> TWords { return {&s.PortOpts}; }, on, off},
        {"Sonstige Optionen", OtherOptionsDef, def(OtherOptionsDef),
         [](TSettings& s) -> TWords { return {&s.OtherOpts}; }, on, off},
    };
}

// Compares whole 16-bit words, so bits without a check box count too. An empty list gives true.
bool AllAre(const TWords& words, uint16_t value) {
    for (uint16_t* w : words)
        if (*w != value)
            return false;
    return true;
}

}  // namespace

// Construction may change the flag, and the title follows the result. With 0x8000 in the last word
// and the flag false, the flag stays false and the off title is expected.
TEST(ToggleTest, TitleAtConstructionFollowsTheFlagWhichOnlyAClearRecordSets) {
    struct TState {
        bool SomethingOn;
        bool FlagBefore;
        bool FlagAfter;
        bool OnTitle;
    };
    const TState states[] = {
        {false, false, true, true},  // all clear: the flag is set, whatever it was
        {true, false, false, false},
        {true, true, true, true},  // never set false at construction
    };
    for (const TToggleCase& c : Cases()) {
        for (const TState& st : states) {
            SCOPED_TRACE(std::string(c.Name) + (st.SomethingOn ? " on" : " clear") +
                         (st.FlagBefore ? " flag" : ""));
            // A new state for each row, so no bit or flag carries over from the row before.
            TRunState state;
            // The last toggled word only, one bit beyond any check box.
            if (st.SomethingOn)
                *c.Words(state.Record).back() = 0x8000;
            // Has to be set before Make, because construction reads the flag to choose the title.
            ToggleFlag(state.Toggles, c.Def()) = st.FlagBefore;
            std::unique_ptr<TOptionDialog> d = c.Make(state);
            EXPECT_EQ(ToggleFlag(state.Toggles, c.Def()), st.FlagAfter);
            EXPECT_EQ(d->Toggle()->Title(), st.OnTitle ? c.On : c.Off);
        }
    }
}

// The steps are queued first and run while the opener at the end shows the dialog. The first word
// goes from 0x0001 to 0 and then to 0xFFFF, so the second press does not bring back the earlier
// bits.
TEST(ToggleTest, PressWritesThroughAtOnceAndOffThenOnEndsAllOn) {
    for (const TToggleCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        TDialogHarness h;
        *c.Words(h.State.Record).front() = 0x0001;
        // Points into the live record, so a step sees what a press has written while the dialog is
        // still open.
        const TWords words = c.Words(h.State.Record);
        TSettings others = h.State.Record;  // what the toggle must leave alone
        // First press switches off (flag false, something on).
        h.Then([&] {
            EXPECT_EQ(h.Front()->Title(), c.Name);
            h.Term.PushAlt('S');
        });
        h.Then([&] {
            EXPECT_TRUE(AllAre(words, 0));
            // The cast gives null for any other kind of view, so this step needs the option dialog
            // to be in front still.
            EXPECT_EQ(dynamic_cast<TOptionDialog*>(h.Front())->Toggle()->Title(), c.On);
            // True means that the next press switches on, hence true after all off and false after
            // all on.
            EXPECT_TRUE(ToggleFlag(h.State.Toggles, c.Def()));
            h.Term.PushAlt('N');  // the hot key followed the title
        });
        h.Then([&] {
            EXPECT_TRUE(AllAre(words, 0xFFFF));
            EXPECT_EQ(dynamic_cast<TOptionDialog*>(h.Front())->Toggle()->Title(), c.Off);
            EXPECT_FALSE(ToggleFlag(h.State.Toggles, c.Def()));
            // Esc must not undo the presses: the comparison below still expects 0xFFFF in the
            // toggled words.
            h.Term.PushKey(kbEsc);
        });
        RunUnsavedOpener(h.App, c.Make(h.State));
        // Had the dialog closed early, the expectations in the remaining steps would have been
        // skipped without a word.
        EXPECT_TRUE(h.AllStepsRan());
        // Nothing but the toggled words (and, in two dialogs, their address
        // texts) changed.
        for (uint16_t* w : c.Words(others)) *w = 0xFFFF;
        // Taking these texts from the result leaves them out of the comparison, for each row of
        // the table.
        others.ComXAddr = h.State.Record.ComXAddr;
        others.ComXAddrKept = h.State.Record.ComXAddrKept;
        others.LptXAddr = h.State.Record.LptXAddr;
        others.LptXAddrKept = h.State.Record.LptXAddrKept;
        others.CustomDump = h.State.Record.CustomDump;
        others.CustomDumpKept = h.State.Record.CustomDumpKept;
        EXPECT_EQ(h.State.Record, others);
    }
}

// The limit starts at 0 and Down moves it to 1. A toggle that loaded the old record back into the
// dialog would return it to 0.
TEST(ToggleTest, GraphicsToggleKeepsTheRadioButtonTheUserSelected) {
    TDialogHarness h;
    h.State.Record.ScreenModeLimit = 0;
    h.Then([&] {
        h.Term.PushKey(kbTab);   // to the radio buttons
        h.Term.PushKey(kbDown);  // "VGA-Modi und die ersten 4 VESA-Modi"
        h.Term.PushAlt('N');
    });
    h.Then([&] {
        EXPECT_EQ(h.State.Record.GraphicsOpts, 0xFFFF);
        EXPECT_EQ(h.State.Record.ScreenModeLimit, 1);
        h.Term.PushAlt('O');
    });
    RunStandardOpener(h.App, GraphicsOptionsDef(), h.State);
    // Looked at again after OK, since confirming could overwrite what the press had stored.
    EXPECT_EQ(h.State.Record.GraphicsOpts, 0xFFFF);
    EXPECT_EQ(h.State.Record.ScreenModeLimit, 1);
}
