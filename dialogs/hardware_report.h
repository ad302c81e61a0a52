// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/option_dialog.h"
#include "dialogs/option_dialogs.h"
#include "tui/core/program.h"

// "Hardwaremenü" (HardwareReportDef): nine clusters, one per group of
// hardware windows, and the buttons that open the Plug&Play and the port
// diagnosis sub-dialogs. Its toggle switches all nine words of
// HardwareReport.

// Command 110, with the standard opener: cancelling restores only the nine
// words, never what the sub-dialogs stored.
void RunHardwareReport(TProgram& app, TRunState& state);
