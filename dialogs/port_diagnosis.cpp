#include "dialogs/port_diagnosis.h"

#include <string>

#include "config/hex_address.h"
#include "dialogs/box_chars.h"
#include "dialogs/openers.h"
#include "tui/controls/msgbox.h"
#include "tui/core/commands.h"

namespace {

const char* const kFormat = " Format: 4-stellig und hexadezimal";

}  // namespace

const TOptionDialogDef& PortDiagnosisDef() {
    static const TOptionDialogDef def{
        3,
        "Schnittstellen-Diagnose",
        {1, 0, 45, 21},
        Table({
            CheckBoxes({3, 2, 41, 6},
                       {"Diagnose COM1", "Diagnose COM2", "Diagnose COM3", "Diagnose COM4"},
                       WordField(&TSettings::ComDiag)),
            Label({4, 1, 12, 2}, "S~e~riell"),
            FrameText({2, 1, 4, 2}, std::string(kBoxCorner)),
            FrameLine({13, 1, 42, 2}, "", 28, kBoxTopRight),
            Borders(2, 5, 2, 41),
            InputLine({3, 7, 41, 8}, kPortAddrMax, TextField(&TSettings::ComXAddr)),
            Label({4, 6, 26, 7}, "~C~OM-Benutzerdefiniert"),
            FrameText({2, 6, 4, 7}, std::string(kBoxTeeCorner)),
            FrameLine({27, 6, 42, 7}, "", 14, kBoxTeeRight),
            Borders(7, 8, 2, 41),
            StaticText({3, 8, 41, 9}, kFormat),
            FrameLine({2, 9, 42, 10}, kBoxBottomLeft, 38, kBoxBottomRight),
            CheckBoxes({3, 11, 41, 14}, {"Diagnose LPT1", "Diagnose LPT2", "Diagnose LPT3"},
                       WordField(&TSettings::LptDiag)),
            Label({4, 10, 13, 11}, "~P~arallel"),
            FrameText({2, 10, 4, 11}, std::string(kBoxCorner)),
            FrameLine({14, 10, 42, 11}, "", 27, kBoxTopRight),
            Borders(11, 13, 2, 41),
            FrameText({2, 14, 4, 15}, std::string(kBoxTeeCorner)),
            FrameLine({27, 14, 42, 15}, "", 14, kBoxTeeRight),
            Borders(15, 16, 2, 41),
            StaticText({3, 16, 41, 17}, kFormat),
            FrameLine({2, 17, 42, 18}, kBoxBottomLeft, 38, kBoxBottomRight),
            InputLine({3, 15, 41, 16}, kPortAddrMax, TextField(&TSettings::LptXAddr)),
            Label({4, 14, 26, 15}, "~L~PT-Benutzerdefiniert"),
            OkButton({2, 18, 15, 20}),
            CancelButton({15, 18, 28, 20}),
            ToggleButton({28, 18, 42, 20}),
        }),
        {WordField(&TSettings::ComDiag), WordField(&TSettings::LptDiag)},
        {
            {TextField(&TSettings::ComXAddr), TextField(&TSettings::ComXAddrKept), kPortPlaceholder,
             kPortAddrMax},
            {TextField(&TSettings::LptXAddr), TextField(&TSettings::LptXAddrKept), kPortPlaceholder,
             kPortAddrMax},
        },
    };
    return def;
}

void RunPortDiagnosis(TProgram& app, TRunState& state) {
    for (;;) {
        bool comValid = true;
        bool lptValid = true;
        if (RunUnsavedOpener(app, std::make_unique<TOptionDialog>(PortDiagnosisDef(), state)) ==
            cmOK) {
            // The check writes the field it reads; hand it a copy.
            TSettings& s = state.Record;
            std::string com = s.ComXAddr;
            comValid = CheckPortAddress(com, TPortSelector::Com, s);
            std::string lpt = s.LptXAddr;
            lptValid = CheckPortAddress(lpt, TPortSelector::Lpt, s);
        }
        if (!comValid)
            MessageBox(app, kComAddrMessage, mfError | mfOKButton);
        if (!lptValid)
            MessageBox(app, kLptAddrMessage, mfError | mfOKButton);
        if (comValid && lptValid)
            return;
    }
}
