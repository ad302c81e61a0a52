// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/run_state.h"
#include "dialogs/table_dialog.h"
#include "tui/core/program.h"

// "Analyseauswahl": one button per analysis option dialog. It edits nothing
// itself; each button opens its option dialog on top of it.
const TTableDialogDef& AnalysisSelectionDef();

// Command 100: runs "Analyseauswahl" and destroys it.
void RunAnalysisSelection(TProgram& app, TRunState& state);
