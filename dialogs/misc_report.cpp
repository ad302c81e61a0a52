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
        Box({.inside = {3, 3, 23, 5}, .label = "~D~ump-Bereiche", .labelWidth = 16});
    static const TBoxPieces range =
        Box({.inside = {3, 6, 23, 9}, .label = "An~g~epasst", .top = TEdge::Joint});
    static const TBoxPieces other =
        Box({.inside = {3, 11, 23, 13}, .label = "Sons~t~iges", .labelWidth = 16});
    static const TOptionDialogDef def{
        .flagNo = 9,
        .title = "Sonstiges",
        .bounds = {1, 0, 27, 20},
        .controls = Table({
            CheckBoxes({3, 3, 23, 5}, {"Dump C-Bereich", "Dump F-Bereich"},
                       TWordField(&TSettings::DumpReport)),
            dumps.label,
            dumps.top,
            AddressLine({3, 6, 23, 7}, kDumpRangeMax, TTextField(&TSettings::CustomDump),
                        TTextField(&TSettings::CustomDumpKept), kDumpPlaceholder),
            range.label,
            range.top,
            CheckBoxes({3, 11, 23, 13}, {"Seriennummern", "Datenbankinfos"},
                       TWordField(&TSettings::OtherReport)),
            other.label,
            other.top,
            dumps.sides,
            range.sides,
            other.sides,
            StaticText({3, 7, 23, 8}, "Format : 3 Adressen,"),
            StaticText({3, 8, 23, 9}, "mit je 4 Hex-Stellen"),
            range.bottom,
            other.bottom,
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
        if (RunUnsavedOpener(app, std::make_unique<TOptionDialog>(MiscReportDef(), state)) ==
            cmOK) {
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
