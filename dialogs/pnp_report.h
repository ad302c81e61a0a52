// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/option_dialog.h"
#include "dialogs/option_dialogs.h"
#include "tui/core/program.h"

// "Plug&Play-Optionen" (PnpReportDef), a sub-dialog of "Hardwaremenü".

// Command 126. Saves nothing: OK takes PnpReport, and after a cancel the
// record keeps whatever the toggle wrote.
void RunPnpReport(TProgram& app, TRunState& state);
