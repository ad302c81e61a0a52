// SPDX-License-Identifier: MIT
#include "dialogs/port_diagnosis.h"

#include <string>

#include "config/hex_address.h"
#include "dialogs/boxes.h"
#include "dialogs/openers.h"
#include "tui/controls/msgbox.h"
#include "tui/core/commands.h"

namespace {

// Defines the port diagnosis dialog as a table of controls and reopens it until it ends without OK
// or with both addresses accepted. What OK takes over lands in state.Record, and the two address
// texts are then checked from there. Each rejected address gets its own message before the next
// round.
const char* const kFormat = " Format: 4-stellig und hexadezimal";

}  // namespace

// Built at the first call and the same object afterwards: ToggleFlag finds a dialog's flag by
// comparing the addresses of definitions, so a fresh copy per call would not be found.
const TOptionDialogDef& PortDiagnosisDef() {
    // Two boxes of two parts each: the ports, then the user-defined port
    // with its format line.
    static const TBoxPieces com = Box({.Inside = {3, 2, 41, 6}, .Label = "S~e~riell"});
    // The joint top edge lies in row 6, where the box above ends, and closes that box as well;
    // com.Bottom is therefore not in the table.
    static const TBoxPieces comX =
        Box({.Inside = {3, 7, 41, 9}, .Label = "~C~OM-Benutzerdefiniert", .Top = TEdge::Joint});
    static const TBoxPieces lpt = Box({.Inside = {3, 11, 41, 14}, .Label = "~P~arallel"});
    static const TBoxPieces lptX =
        Box({.Inside = {3, 15, 41, 17}, .Label = "~L~PT-Benutzerdefiniert", .Top = TEdge::Joint});
    static const TOptionDialogDef def{
        .Title = "Schnittstellen-Diagnose",
        .Bounds = {1, 0, 45, 21},
        .Controls = Table({
            CheckBoxes({3, 2, 41, 6},
                       {"Diagnose COM1", "Diagnose COM2", "Diagnose COM3", "Diagnose COM4"},
                       TWordField(&TSettings::ComDiag)),
            com.Label,
            com.Top,
            com.Sides,
            AddressLine({3, 7, 41, 8}, kPortAddrMax, TTextField(&TSettings::ComXAddr),
                        TTextField(&TSettings::ComXAddrKept), kPortPlaceholder),
            comX.Label,
            comX.Top,
            comX.Sides,
            StaticText({3, 8, 41, 9}, kFormat),
            comX.Bottom,
            CheckBoxes({3, 11, 41, 14}, {"Diagnose LPT1", "Diagnose LPT2", "Diagnose LPT3"},
                       TWordField(&TSettings::LptDiag)),
            lpt.Label,
            lpt.Top,
            lpt.Sides,
            lptX.Top,
            lptX.Sides,
            StaticText({3, 16, 41, 17}, kFormat),
            lptX.Bottom,
            AddressLine({3, 15, 41, 16}, kPortAddrMax, TTextField(&TSettings::LptXAddr),
                        TTextField(&TSettings::LptXAddrKept), kPortPlaceholder),
            lptX.Label,
            OkButton({2, 18, 15, 20}),
            CancelButton({15, 18, 28, 20}),
            ToggleButton({28, 18, 42, 20}),
        }),
    };
    return def;
}

void RunPortDiagnosis(TProgram& app, TRunState& state) {
    for (;;) {
        // Fresh in every round and true from the start, so a dialog left without OK skips both
        // checks and returns at once.
        bool comValid = true;
        bool lptValid = true;
        if (RunUnsavedOpener(app, NewOptionDialog<PortDiagnosisDef>(state)) == cmOK) {
            // The check writes the field it reads; hand it a copy.
            TSettings& s = state.Record;
            std::string com = s.ComXAddr;
            comValid = CheckPortAddress(com, TPortSelector::Com, s);
            // Checked even when the COM address was rejected, so one round can report both.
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
