// SPDX-License-Identifier: MIT
#include "dialogs/openers.h"

#include "tui/core/commands.h"

void RunStandardOpener(TProgram& app, std::unique_ptr<TOptionDialog> dialog) {
    // Construction only loads the record, so saving after it saves the
    // values as they were before the dialog opened.
    TSavedFields saved(dialog->Def().Controls, dialog->Record());
    const auto run = app.ExecDialog(std::move(dialog));
    if (run.Command == cmOK)
        run.Dialog->GetData();
    else
        saved.Restore(run.Dialog->Record());
}

void RunStandardOpener(TProgram& app, const TOptionDialogDef& def, TRunState& state) {
    RunStandardOpener(app, std::make_unique<TOptionDialog>(def, state));
}

uint16_t RunUnsavedOpener(TProgram& app, std::unique_ptr<TOptionDialog> dialog) {
    dialog->KeepToggles();
    const auto run = app.ExecDialog(std::move(dialog));
    if (run.Command == cmOK)
        run.Dialog->GetData();
    return run.Command;
}
