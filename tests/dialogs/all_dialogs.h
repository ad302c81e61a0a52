// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/dialog_table.h"
#include "dialogs/run_state.h"
#include "tui/core/dialog.h"

// A dialog made from its table, as the tests of every dialog see it.
struct TDialogView {
    std::string Title;
    const TDialogTable* Controls = nullptr;
    // The toggle's titles when it has a toggle.
    std::vector<std::string> ToggleTitles;
    // The dialog as its opener builds it, on the run state it edits.
    std::unique_ptr<TDialog> (*Make)(TRunState& state) = nullptr;
};

// Every dialog that edits the record: each listed option dialog and the
// three dialogs that are only their tables.
std::vector<TDialogView> AllDialogs();
