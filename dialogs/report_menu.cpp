// SPDX-License-Identifier: MIT
#include "dialogs/report_menu.h"

#include "dialogs/boxes.h"
#include "dialogs/commands.h"
#include "dialogs/config_files_report.h"
#include "dialogs/hardware_report.h"
#include "dialogs/menu_reports.h"
#include "dialogs/misc_report.h"
#include "dialogs/openers.h"

// Describes the report selection dialog as one static table and runs it on the caller's run state.
// Each report button's row pairs a command with an opener; when the button sends its command, the
// table dialog finds the row by it and calls the opener with the same state. The frame parts are
// rows of the table too, so they count in its row order.
const TTableDialogDef& ReportSelectionDef() {
    // One box in three parts: the switch, the report buttons, "~O~K".
    static const TBoxPieces overview = Box({.Inside = {3, 2, 28, 3}});
    // Seven buttons of two rows each fill rows 4 to 18 exactly; one more needs a taller box, the
    // OK box moved down and larger dialog bounds.
    static const TBoxPieces reports = Box({.Inside = {3, 4, 28, 18}, .Top = TEdge::Joint});
    static const TBoxPieces ok = Box({.Inside = {3, 19, 28, 21}, .Top = TEdge::Joint});
    static const TTableDialogDef def{
        .Title = "Menüauswahl",
        .Bounds = {1, 0, 32, 23},
        .Controls = Table({
            CheckBoxes({4, 2, 27, 3}, {"Systemüberblick"}, TWordField(&TSettings::ReportOverview)),
            OpenerButton({3, 4, 28, 6}, "~H~ardwaremenü", cmHardwareMenu, RunHardwareReport,
                         HardwareReportDef),
            OpenerButton({3, 6, 28, 8}, "~S~peichermenü", cmMemoryMenu,
                         RunStandard<MemoryReportDef>, MemoryReportDef),
            OpenerButton({3, 8, 28, 10}, "~L~aufwerksmenü", cmDriveMenu,
                         RunStandard<DriveReportDef>, DriveReportDef),
            OpenerButton({3, 10, 28, 12}, "So~f~twaremenü", cmSoftwareMenu,
                         RunStandard<SoftwareReportDef>, SoftwareReportDef),
            OpenerButton({3, 12, 28, 14}, "~B~enchmarkmenü", cmBenchmarkMenu,
                         RunStandard<BenchmarkReportDef>, BenchmarkReportDef),
            OpenerButton({3, 14, 28, 16}, "~K~onfigurationsdateien", cmConfigFilesMenu,
                         RunStandard<ConfigFilesReportDef>, ConfigFilesReportDef),
            OpenerButton({3, 16, 28, 18}, "So~n~stiges", cmMiscMenu, RunMiscReport, MiscReportDef),
            OkButton({3, 19, 28, 21}),
            overview.Top,
            reports.Top,
            ok.Top,
            ok.Bottom,
            overview.Sides,
            ok.Sides,
            reports.Sides,
        }),
    };
    return def;
}

void RunReportSelection(TProgram& app, TRunState& state) {
    // The whole state goes in, not just its record, because the openers behind the buttons need
    // it.
    RunRunStateDialog(app, ReportSelectionDef(), state);
}
