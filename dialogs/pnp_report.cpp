// SPDX-License-Identifier: MIT
#include "dialogs/pnp_report.h"

#include "dialogs/boxes.h"
#include "dialogs/openers.h"

// Defines the dialog whose seven check boxes edit the settings field PnpReport, and opens it on
// the run state; the opener names this function as a template argument.
const TOptionDialogDef& PnpReportDef() {
    // Its sides come before its bottom line.
    static const TBoxPieces box = Box({.Inside = {3, 2, 41, 9}});
    // Made once, on the first call. The rows 2 to 9 give each of the seven labels one row;
    // box.Inside repeats these bounds, so another label means changing both.
    static const TOptionDialogDef def{
        .Title = "Plug&Play-Optionen",
        .Bounds = {1, 0, 45, 13},
        .Controls = Table({
            CheckBoxes({3, 2, 41, 9},
                       {"PnP-OnBoard Geräte", "PnP-Karten", "PnP-Dockingstation",
                        "PnP-Desktop Management Interface", "PnP-ESCD", "Parallele PnP-Geräte",
                        "Serielle PnP-Geräte"},
                       TWordField(&TSettings::PnpReport)),
            box.Top,
            box.Sides,
            box.Bottom,
            OkButton({2, 10, 15, 12}),
            CancelButton({15, 10, 28, 12}),
            ToggleButton({28, 10, 42, 12}),
        }),
    };
    return def;
}

void RunPnpReport(TProgram& app, TRunState& state) {
    RunUnsavedOpener(app, NewOptionDialog<PnpReportDef>(state));
}
