// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "dialogs/option_dialogs.h"

// One flag per option dialog, at the dialog's place in kOptionDialogs, for
// the whole run: true means that the dialog's toggle button reads its
// on-title and its next press switches everything on. All false at program
// start; never written to the INI file.
using TToggleFlags = std::array<bool, kOptionDialogCount>;

// The flag of the dialog that def defines. The dialog must be listed in
// kOptionDialogs; the openers make sure of it when they compile.
bool& ToggleFlag(TToggleFlags& flags, const TOptionDialogDef& def);
