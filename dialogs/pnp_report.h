#pragma once

#include "dialogs/option_dialog.h"
#include "tui/core/program.h"

// "Plug&Play-Optionen" (toggle flag 2), a sub-dialog of "Hardwaremenü".
const TOptionDialogDef& PnpReportDef();

// Command 126. Saves nothing: OK takes PnpReport, and after a cancel the
// record keeps whatever the toggle wrote.
void RunPnpReport(TProgram& app, TRunState& state);
