#include "dialogs/report_menu.h"

#include "dialogs/box_chars.h"
#include "dialogs/commands.h"
#include "dialogs/config_files_report.h"
#include "dialogs/dialog_table.h"
#include "dialogs/hardware_report.h"
#include "dialogs/menu_reports.h"
#include "dialogs/misc_report.h"
#include "dialogs/selection_openers.h"
#include "tui/core/commands.h"

namespace {

const TDialogTable& ReportMenuTable() {
    static const TDialogTable table = Table({
        CheckBoxes({4, 2, 27, 3}, {"Systemüberblick"}, WordField(&TSettings::ReportOverview)),
        Button({3, 4, 28, 6}, "~H~ardwaremenü", cmHardwareMenu),
        Button({3, 6, 28, 8}, "~S~peichermenü", cmMemoryMenu),
        Button({3, 8, 28, 10}, "~L~aufwerksmenü", cmDriveMenu),
        Button({3, 10, 28, 12}, "So~f~twaremenü", cmSoftwareMenu),
        Button({3, 12, 28, 14}, "~B~enchmarkmenü", cmBenchmarkMenu),
        Button({3, 14, 28, 16}, "~K~onfigurationsdateien", cmConfigFilesMenu),
        Button({3, 16, 28, 18}, "So~n~stiges", cmMiscMenu),
        OkButton({3, 19, 28, 21}),
        FrameLine({2, 1, 29, 2}, kBoxTopLeft, 25, kBoxTopRight),
        FrameLine({2, 3, 29, 4}, kBoxTeeLeft, 25, kBoxTeeRight),
        FrameLine({2, 18, 29, 19}, kBoxTeeLeft, 25, kBoxTeeRight),
        FrameLine({2, 21, 29, 22}, kBoxBottomLeft, 25, kBoxBottomRight),
        Borders(2, 2, 2, 28),
        Borders(19, 20, 2, 28),
        Borders(4, 17, 2, 28),
    });
    return table;
}

}  // namespace

TReportMenuDialog::TReportMenuDialog(TRunState& state)
    : TDialog({1, 0, 32, 23}, "Menüauswahl"), state_(state) {
    options |= ofCentered;
    BuildControls(*this, ReportMenuTable(), state_.Record);
    if (TView* first = FirstSelectable())
        SetCurrent(first);
    SetData();
}

void TReportMenuDialog::HandleEvent(TEvent& event) {
    static constexpr TOpenerRow kOpeners[] = {
        {cmHardwareMenu, nullptr, RunHardwareReport},
        {cmMemoryMenu, MemoryReportDef},
        {cmDriveMenu, DriveReportDef},
        {cmSoftwareMenu, SoftwareReportDef},
        {cmBenchmarkMenu, BenchmarkReportDef},
        {cmConfigFilesMenu, ConfigFilesReportDef},
        {cmMiscMenu, nullptr, RunMiscReport},
    };
    TDialog::HandleEvent(event);
    RunSelectedOpener(*this, event, kOpeners, state_);
}

void RunReportSelection(TProgram& app, TRunState& state) {
    // Only "Systemüberblick" is taken here; what the report dialogs took over
    // stays, however this dialog ends.
    const auto run = app.ExecDialog(std::make_unique<TReportMenuDialog>(state));
    if (run.command == cmOK)
        run.dialog->GetData();
}
