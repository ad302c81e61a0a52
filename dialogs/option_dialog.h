// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "dialogs/dialog_table.h"
#include "dialogs/option_dialog_def.h"
#include "dialogs/option_dialogs.h"
#include "dialogs/run_state.h"
#include "dialogs/table_dialog.h"
#include "tui/controls/button.h"
#include "tui/core/event.h"

// How to add an option dialog: see TOptionDialogDef (option_dialog_def.h).

// A centred dialog of check-box clusters (some with radio buttons or input
// lines) whose toggle button switches all of them on or off at once. The
// toggle writes into the settings record at once; the opener decides
// whether cancelling undoes it.
class TOptionDialog : public TTableDialog {
  public:
    TOptionDialog(const TOptionDialogDef& def, TRunState& state);

    void HandleEvent(TEvent& event) override;

    const TOptionDialogDef& Def() const { return def_; }
    TRunState& State() const { return state_; }
    // The fields of this dialog as they were when it opened.
    const TSavedFields& Opened() const { return opened_; }

  private:
    void SwitchAll();
    // F2: the file's own explanation of the focused option.
    void ShowHelp();
    // F3: the search on top; an option of this dialog gets the focus.
    void FindOption();

    const TOptionDialogDef& def_;
    TRunState& state_;
    TSavedFields opened_;
};

// The record as the dialogs that were closed left it: each option dialog
// still open on the desktop counts with the values it was opened with, so
// an edit counts once its dialog is closed with OK.
TSettings RecordOfClosedDialogs(const TGroup& desktop, const TSettings& record);

// The dialog that def defines, which must be listed in kOptionDialogs (its
// toggle flag is its place there).
template <TOptionDialogDefFn def>
std::unique_ptr<TOptionDialog> NewOptionDialog(TRunState& state) {
    static_assert(TOptionDialogs::IndexOf<def>() < kOptionDialogCount,
                  "list the option dialog in kOptionDialogs (dialogs/option_dialogs.h)");
    return std::make_unique<TOptionDialog>(def(), state);
}
