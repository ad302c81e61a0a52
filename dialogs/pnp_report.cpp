#include "dialogs/pnp_report.h"

#include "dialogs/box_chars.h"
#include "dialogs/openers.h"

const TOptionDialogDef& PnpReportDef() {
    static const TOptionDialogDef def{
        2,
        "Plug&Play-Optionen",
        {1, 0, 45, 13},
        Table({
            CheckBoxes({3, 2, 41, 9},
                       {"PnP-OnBoard Geräte", "PnP-Karten", "PnP-Dockingstation",
                        "PnP-Desktop Management Interface", "PnP-ESCD", "Parallele PnP-Geräte",
                        "Serielle PnP-Geräte"},
                       WordField(&TSettings::PnpReport)),
            FrameLine({2, 1, 42, 2}, kBoxTopLeft, 38, kBoxTopRight),
            Borders(2, 8, 2, 41),
            FrameLine({2, 9, 42, 10}, kBoxBottomLeft, 38, kBoxBottomRight),
            OkButton({2, 10, 15, 12}),
            CancelButton({15, 10, 28, 12}),
            ToggleButton({28, 10, 42, 12}),
        }),
        {WordField(&TSettings::PnpReport)},
        {},
    };
    return def;
}

void RunPnpReport(TProgram& app, TRunState& state) {
    RunUnsavedOpener(app, std::make_unique<TOptionDialog>(PnpReportDef(), state));
}
