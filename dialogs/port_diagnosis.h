// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/option_dialog.h"
#include "dialogs/option_dialogs.h"
#include "tui/core/program.h"

// "Schnittstellen-Diagnose" (PortDiagnosisDef), a sub-dialog of "Hardwaremenü".
// Its toggle also moves the two user-defined port addresses between their
// lines and their kept texts.

// Command 127. Saves nothing; after OK both addresses are checked, COM
// first, and the dialog opens again after a rejected address, showing the
// placeholder in its line.
void RunPortDiagnosis(TProgram& app, TRunState& state);
