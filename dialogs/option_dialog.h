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

// A table dialog on the run state: the selection dialogs, the file paths and
// every option dialog. F2 explains the focused option as the file does, F3
// (or its status key) searches the options, F4 lists what a save would
// write, the edits in this dialog's controls marked as waiting for its OK.
class TRunStateDialog : public TTableDialog {
  public:
    TRunStateDialog(const TTableDialogDef& def, TRunState& state);

    void HandleEvent(TEvent& event) override;

    TRunState& State() const { return state_; }
    // The fields of this dialog as they were when it opened.
    const TSavedFields& Opened() const { return opened_; }
    // Puts what the controls hold now into the fields of `into` that this
    // dialog edits; the record the controls are bound to stays as it is.
    void ControlsInto(TSettings& into);

  protected:
    TRunStateDialog(const std::string& title, TRect bounds, const TDialogTable& controls,
                    TRunState& state, std::string_view toggleTitle, TStartFocus focus,
                    uint16_t helpContext);
    // The record holds what Abbruch keeps from now on.
    void TakeOpened() { opened_ = TSavedFields(Controls(), Record()); }

  private:
    // F3: the search on top; an option of this dialog gets the focus, one
    // in a dialog behind its buttons is opened there.
    void FindOption();
    // F2: the file's own explanation of the focused option.
    void ShowHelp();
    void ShowChanges();

    TRunState& state_;
    TSavedFields opened_;
};

// A centred dialog of check-box clusters (some with radio buttons or input
// lines) whose toggle button switches all of them on or off at once. The
// toggle writes into the settings record at once; the opener decides
// whether cancelling undoes it.
class TOptionDialog : public TRunStateDialog {
  public:
    TOptionDialog(const TOptionDialogDef& def, TRunState& state);

    void HandleEvent(TEvent& event) override;

    const TOptionDialogDef& Def() const { return def_; }
    // Run by an opener that keeps on Abbruch what the toggle wrote: each
    // press then counts as taken, with what the controls held at it.
    void KeepToggles() { keepToggles_ = true; }

  private:
    void SwitchAll();

    const TOptionDialogDef& def_;
    bool keepToggles_ = false;
};

// Runs a table dialog on the run state; OK takes its controls into the
// record, any other end leaves the record as the dialog and the dialogs it
// opened left it.
void RunRunStateDialog(TProgram& app, const TTableDialogDef& def, TRunState& state);

// The record as the dialogs that were closed left it: each dialog still open
// on the desktop counts with the values it was opened with, so an edit counts
// once its dialog is closed with OK.
TSettings RecordOfClosedDialogs(const TGroup& desktop, const TSettings& record);

// That record, and the one the open dialogs would leave if each were closed
// with OK now.
struct TDialogRecords {
    TSettings Closed;
    TSettings Shown;
};
TDialogRecords RecordsOfOpenDialogs(TGroup& desktop, const TSettings& record);

// The dialog that def defines, which must be listed in kOptionDialogs (its
// toggle flag is its place there).
template <TOptionDialogDefFn def>
std::unique_ptr<TOptionDialog> NewOptionDialog(TRunState& state) {
    static_assert(TOptionDialogs::IndexOf<def>() < kOptionDialogCount,
                  "list the option dialog in kOptionDialogs (dialogs/option_dialogs.h)");
    return std::make_unique<TOptionDialog>(def(), state);
}
