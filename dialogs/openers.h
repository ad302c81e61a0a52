// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>

#include "dialogs/option_dialog.h"
#include "tui/core/program.h"

// The standard opener: saves every field the dialog carries, runs it on the
// desktop, takes the controls on OK and puts the saved values back on any
// other end (Abbruch, Esc, close icon), then destroys the dialog. The toggle
// flag is not restored.
void RunStandardOpener(TProgram& app, std::unique_ptr<TOptionDialog> dialog);
void RunStandardOpener(TProgram& app, const TOptionDialogDef& def, TRunState& state);

// The standard opener of the dialog that def() defines, as a button's
// opener.
template <TOptionDialogDefFn def>
void RunStandard(TProgram& app, TRunState& state) {
    RunStandardOpener(app, NewOptionDialog<def>(state));
}

// The opener that saves nothing: OK takes the controls; otherwise the record
// stays as the dialog's toggle left it. Destroys the dialog and returns the
// command that ended it.
uint16_t RunUnsavedOpener(TProgram& app, std::unique_ptr<TOptionDialog> dialog);
