// SPDX-License-Identifier: MIT
#include "dialogs/misc_report.h"

#include <string>

#include "config/hex_address.h"
#include "dialogs/boxes.h"
#include "dialogs/openers.h"
#include "tui/controls/msgbox.h"
#include "tui/core/commands.h"

const TOptionDialogDef& MiscReportDef() {
    // The dump box in two parts, the dumps and the user-defined range with
    // its format lines; the further windows in a box of their own. Two
    // labels reach under the top lines drawn after them.
    static const TBoxPieces dumps =
        Box({.Inside = {3, 3, 23, 5}, .Label = "~D~ump-Bereiche", .LabelWidth = 16});
    static const TBoxPieces range =
        Box({.Inside = {3, 6, 23, 9}, .Label = "An~g~epasst", .Top = TEdge::Joint});
    static const TBoxPieces other =
        Box({.Inside = {3, 11, 23, 13}, .Label = "Sons~t~iges", .LabelWidth = 16});
    static const TOptionDialogDef def{
        .Title = "Sonstiges",
        .Bounds = {1, 0, 27, 20},
        .Controls = Table({
            CheckBoxes({3, 3, 23, 5}, {"Dump C-Bereich", "Dump F-Bereich"},
                       TWordField(&TSettings::DumpReport)),
            dumps.Label,
            dumps.Top,
            AddressLine({3, 6, 23, 7}, kDumpRangeMax, TTextField(&TSettings::CustomDump),
                        TTextField(&TSettings::CustomDumpKept), kDumpPlaceholder),
            range.Label,
            range.Top,
            CheckBoxes({3, 11, 23, 13}, {"Seriennummern", "Datenbankinfos"},
                       TWordField(&TSettings::OtherReport)),
            other.Label,
            other.Top,
            dumps.Sides,
            range.Sides,
            other.Sides,
            StaticText({3, 7, 23, 8}, "Format : 3 Adressen,"),
            StaticText({3, 8, 23, 9}, "mit je 4 Hex-Stellen"),
            range.Bottom,
            other.Bottom,
            OkButton({1, 15, 13, 17}),
            CancelButton({13, 15, 24, 17}),
            ToggleButton({1, 17, 24, 19}),
        }),
    };
    return def;
}

void RunMiscReport(TProgram& app, TRunState& state) {
    for (;;) {
        int result = 0;
        if (RunUnsavedOpener(app, NewOptionDialog<MiscReportDef>(state)) == cmOK) {
            // The check stores into the field it reads; hand it a copy.
            const std::string range = state.Record.CustomDump;
            result = CheckDumpRange(range, state.Record);
        }
        if (result == 1)
            MessageBox(app, kDumpRangeMessage, mfError | mfOKButton);
        else if (result == 2)
            MessageBox(app, kDumpOrderMessage, mfError | mfOKButton);
        if (result == 0)
            return;
    }
}
