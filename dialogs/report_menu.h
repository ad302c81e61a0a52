// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/run_state.h"
#include "dialogs/table_dialog.h"
#include "tui/core/program.h"

// "Menüauswahl": the switch "Systemüberblick" (ReportOverview) and one
// button per report dialog, each opening it on top of this one.
const TTableDialogDef& ReportSelectionDef();

// Command 102: runs "Menüauswahl". Only "Systemüberblick" is taken here, and
// only on OK; what the report dialogs took over stays, however this dialog
// ends.
void RunReportSelection(TProgram& app, TRunState& state);
