// SPDX-License-Identifier: MIT
// Which dialog ends how, and what the settings record holds afterwards:
// the standard opener restores on cancel, the sub-dialogs' openers keep what
// the toggle wrote, "Menüauswahl" takes ReportOverview only on OK.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/analysis_options.h"
#include "dialogs/analysis_selection.h"
#include "dialogs/config_files_report.h"
#include "dialogs/hardware_report.h"
#include "dialogs/menu_reports.h"
#include "dialogs/misc_report.h"
#include "dialogs/openers.h"
#include "dialogs/pnp_report.h"
#include "dialogs/report_menu.h"
#include "dialogs/toggle_flags.h"
#include "tests/dialogs/dialog_harness.h"
#include "tui/core/keys.h"

namespace {

using TAction = std::function<void(TDialogHarness&)>;

// The character is captured by value, since the action runs long after this call has returned.
TAction Alt(char c) {
    return [c](TDialogHarness& h) { h.Term.PushAlt(c); };
}
TAction Key(uint16_t k) {
    return [k](TDialogHarness& h) { h.Term.PushKey(k); };
}
TAction CloseIcon() {
    return [](TDialogHarness& h) { h.ClickCloseIcon(); };
}
// Waits until the dialog of that title is in front.
TAction In(std::string title) {
    // The title is captured by copy for the same reason. The action only compares and pushes no
    // key.
    return [title](TDialogHarness& h) { EXPECT_EQ(h.Front()->Title(), title); };
}

// One row of the table: Run opens the dialog and blocks until it ends, Actions drive it meanwhile,
// and Expect turns a copy of the starting record into the one that must result. Flags pairs a
// dialog definition with the toggle state it must be left in; an empty list checks no toggle.
struct TOpenerCase {
    const char* Name;
    std::function<void(TProgram&, TRunState&)> Run;
    std::vector<TAction> Actions;            // one per wait for input
    std::function<void(TSettings&)> Expect;  // applied to the record as it was before
    std::vector<std::pair<TOptionDialogDefFn, bool>> Flags;
};

// The meaning of a hot key depends on the dialog in front: Alt('S') flips the toggle in
// "Speichermenü" but opens that dialog from "Menüauswahl". Rows that change dialogs therefore put
// an In() between the keys, so a wrong turn is reported where it happens. A row's last action has
// to end the outermost dialog, or its run does not return.
std::vector<TOpenerCase> Cases() {
    // Adapts a dialog definition to the signature of Run. The runners with a function of their
    // own, such as RunPnpReport, already take the program and the state and stand in the table
    // directly.
    auto standard = [](const TOptionDialogDef& (*f)()) {
        return [f](TProgram& app, TRunState& state) { RunStandardOpener(app, f(), state); };
    };
    // For endings that must leave the whole record as it was, including what a toggle had written
    // before the cancel.
    auto unchanged = [](TSettings&) {};
    return {
        {"Grafikoptionen: toggle, other radio button, Abbruch",
         standard(GraphicsOptionsDef),
         {Alt('S'), Key(kbTab), Key(kbUp), Alt('A')},
         unchanged,
         {{GraphicsOptionsDef, true}}},
        {"Grafikoptionen: toggle, other radio button, OK",
         standard(GraphicsOptionsDef),
         {Alt('S'), Key(kbTab), Key(kbUp), Alt('O')},
         [](TSettings& s) {
             // The toggle has cleared the check boxes and OK keeps that. The row above sends the
             // same keys but ends with Abbruch: the record goes back, yet the toggle flag is
             // expected to be true in both.
             s.GraphicsOpts = 0;
             // Tab leaves the check boxes for the radio buttons and Up moves the choice, which is
             // stored in this separate field.
             s.ScreenModeLimit = 1;
         },
         {{GraphicsOptionsDef, true}}},
        {"Speichermenü: Space, Enter on the cluster is OK",
         standard(MemoryReportDef),
         {Key(kbSpace), Key(kbEnter)},
         [](TSettings& s) { s.MemoryReport = 0x0300; },
         {{MemoryReportDef, false}}},
        {"Speichermenü: toggle, Esc",
         standard(MemoryReportDef),
         {Alt('S'), Key(kbEsc)},
         unchanged,
         {{MemoryReportDef, true}}},
        {"Konfigurationsdateien: toggle, close icon",
         standard(ConfigFilesReportDef),
         {Alt('S'), CloseIcon()},
         unchanged,
         {{ConfigFilesReportDef, true}}},
        {"Hardwaremenü: toggle, Abb.",
         RunHardwareReport,
         {Alt('S'), Alt('A')},
         unchanged,
         {{HardwareReportDef, true}}},
        {"Hardwaremenü: PnP OK, then Abb. keeps PnpReport",
         RunHardwareReport,
         {Key(kbSpace), Alt('P'), In("Plug&Play-Optionen"), Key(kbSpace), Alt('O'),
          In("Hardwaremenü"), Alt('A')},
         [](TSettings& s) { s.PnpReport = 0x0107; },
         {}},
        // The sub-dialog's own toggle command ends with it and never
        // reaches the hardware dialog below.
        {"Hardwaremenü: PnP toggle, OK, then OK",
         RunHardwareReport,
         {Alt('P'), In("Plug&Play-Optionen"), Alt('S'), Alt('O'), In("Hardwaremenü"), Alt('O')},
         [](TSettings& s) { s.PnpReport = 0; },
         {{HardwareReportDef, false}, {PnpReportDef, true}}},
        {"Plug&Play-Optionen: toggle, Abbruch keeps the toggle",
         RunPnpReport,
         {Alt('S'), Alt('A')},
         [](TSettings& s) { s.PnpReport = 0; },
         {{PnpReportDef, true}}},
        {"Plug&Play-Optionen: boxes by hand, Abbruch",
         RunPnpReport,
         {Key(kbSpace), Key(kbDown), Key(kbSpace), Alt('A')},
         unchanged,
         {}},
        {"Menüauswahl: Systemüberblick off, Esc",
         RunReportSelection,
         {Key(kbSpace), Key(kbEsc)},
         unchanged,
         {}},
        {"Menüauswahl: Systemüberblick off, OK keeps the other bits",
         RunReportSelection,
         {Key(kbSpace), Alt('O')},
         [](TSettings& s) { s.ReportOverview = 0x0108; },
         {}},
        {"Menüauswahl: Speichermenü OK, then Esc keeps the report change",
         RunReportSelection,
         {Alt('S'), In("Speichermenü"), Key(kbSpace), Alt('O'), In("Menüauswahl"), Key(kbEsc)},
         [](TSettings& s) { s.MemoryReport = 0x0300; },
         {}},
        {"Menüauswahl: Enter on a menu button opens its dialog",
         RunReportSelection,
         {Key(kbTab), Key(kbEnter), In("Hardwaremenü"), Key(kbEsc), In("Menüauswahl"), Key(kbEsc)},
         unchanged,
         {}},
        {"Menüauswahl: Sonstiges toggled off, Abbruch keeps the toggle",
         RunReportSelection,
         {Alt('N'), In("Sonstiges"), Alt('S'), Alt('A'), In("Menüauswahl"), Key(kbEsc)},
         [](TSettings& s) {
             // One toggle changes four fields here, and all of them outlast Abbruch because this
             // dialog's opener does not restore them.
             s.DumpReport = 0;
             s.OtherReport = 0;
             // The text must be copied before the next line clears it, or the expected kept text
             // would be empty.
             s.CustomDumpKept = s.CustomDump;
             s.CustomDump.clear();
         },
         {{MiscReportDef, true}}},
        {"Analyseauswahl: Grafikoptionen OK, then Esc keeps it",
         RunAnalysisSelection,
         {Alt('G'), In("Grafikoptionen"), Key(kbSpace), Alt('O'), In("Analyseauswahl"), Key(kbEsc)},
         [](TSettings& s) { s.GraphicsOpts = 0x0100; },
         {}},
    };
}

}  // namespace

TEST(OpenerTest, EndingsLeaveTheRecordAsTheirOpenerPromises) {
    // The vector returned by Cases() lives until the loop ends, so the queued steps can refer to
    // its actions without copying them.
    for (const TOpenerCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        // A new harness for each case starts with all toggle flags false, so a flag found true was
        // flipped by this case.
        TDialogHarness h;
        // Distinct values make a write to the wrong field show up; in a cleared record it could
        // pass unnoticed.
        h.State.Record = DistinctRecord();
        // The copy is taken before the run. Expect then changes just the fields the row names, so
        // the comparison of whole records below also catches a change to a field nobody mentioned.
        TSettings expected = h.State.Record;
        c.Expect(expected);
        // An In() check takes no input; the next action runs at the next wait.
        for (const TAction& a : c.Actions) h.Then([&h, &a] { a(h); });
        // Blocks until the outermost dialog has ended, running one queued action at each wait for
        // input. If the dialog ends too early, actions are left over and the next check fails.
        c.Run(h.App, h.State);
        EXPECT_TRUE(h.AllStepsRan());
        EXPECT_EQ(h.State.Record, expected);
        // A cancelled dialog can restore its record and still leave its flag flipped, so the flags
        // are checked apart from the record.
        for (auto [def, value] : c.Flags)
            EXPECT_EQ(ToggleFlag(h.State.Toggles, def()), value) << def().Title;
    }
}
