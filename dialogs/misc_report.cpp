#include "dialogs/misc_report.h"

#include <string>

#include "config/hex_address.h"
#include "dialogs/box_chars.h"
#include "dialogs/openers.h"
#include "tui/controls/msgbox.h"
#include "tui/core/commands.h"

const TOptionDialogDef& MiscReportDef() {
    static const TOptionDialogDef def{
        9,
        "Sonstiges",
        {1, 0, 27, 20},
        Table({
            CheckBoxes({3, 3, 23, 5}, {"Dump C-Bereich", "Dump F-Bereich"},
                       WordField(&TSettings::DumpReport)),
            Label({4, 2, 20, 3}, "~D~ump-Bereiche"),
            FrameText({2, 2, 4, 3}, std::string(kBoxCorner)),
            FrameLine({19, 2, 24, 3}, "", 4, kBoxTopRight),
            InputLine({3, 6, 23, 7}, kDumpRangeMax, TextField(&TSettings::CustomDump)),
            Label({4, 5, 14, 6}, "An~g~epasst"),
            FrameText({2, 5, 4, 6}, std::string(kBoxTeeCorner)),
            FrameLine({15, 5, 24, 6}, "", 8, kBoxTeeRight),
            CheckBoxes({3, 11, 23, 13}, {"Seriennummern", "Datenbankinfos"},
                       WordField(&TSettings::OtherReport)),
            Label({4, 10, 20, 11}, "Sons~t~iges"),
            FrameText({2, 10, 4, 11}, std::string(kBoxCorner)),
            FrameLine({15, 10, 24, 11}, "", 8, kBoxTopRight),
            Borders(3, 4, 2, 23),
            Borders(6, 8, 2, 23),
            Borders(11, 12, 2, 23),
            StaticText({3, 7, 23, 8}, "Format : 3 Adressen,"),
            StaticText({3, 8, 23, 9}, "mit je 4 Hex-Stellen"),
            FrameLine({2, 9, 24, 10}, kBoxBottomLeft, 20, kBoxBottomRight),
            FrameLine({2, 13, 24, 14}, kBoxBottomLeft, 20, kBoxBottomRight),
            OkButton({1, 15, 13, 17}),
            CancelButton({13, 15, 24, 17}),
            ToggleButton({1, 17, 24, 19}),
        }),
        {WordField(&TSettings::DumpReport), WordField(&TSettings::OtherReport)},
        {
            {TextField(&TSettings::CustomDump), TextField(&TSettings::CustomDumpKept),
             kDumpPlaceholder, kDumpRangeMax},
        },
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
