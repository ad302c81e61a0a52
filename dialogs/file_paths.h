// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>

#include "config/settings.h"
#include "dialogs/run_state.h"
#include "dialogs/table_dialog.h"
#include "tui/core/dialog.h"
#include "tui/core/program.h"

// "Dateipfade": ten input lines for ExtraFileNames.
const TTableDialogDef& FilePathsDef();

// Command 101: OK takes the ten texts, any other end leaves them.
void RunFilePathsDialog(TProgram& app, TRunState& state);
