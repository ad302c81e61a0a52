#include "dialogs/openers.h"

#include "tui/core/commands.h"

void RunStandardOpener(TProgram& app, TOptionDialog* dialog) {
    // Construction only loads the record, so saving after it saves the
    // values as they were before the dialog opened.
    TSavedFields saved(dialog->Def().controls, dialog->Record());
    const uint16_t command = app.ExecView(dialog);
    if (command == cmOK)
        dialog->GetData();
    else
        saved.Restore(dialog->Record());
    delete dialog;
}

void RunStandardOpener(TProgram& app, const TOptionDialogDef& def, TRunState& state) {
    RunStandardOpener(app, new TOptionDialog(def, state));
}

uint16_t RunUnsavedOpener(TProgram& app, TOptionDialog* dialog) {
    const uint16_t command = app.ExecView(dialog);
    if (command == cmOK)
        dialog->GetData();
    delete dialog;
    return command;
}
