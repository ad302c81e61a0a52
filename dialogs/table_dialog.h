// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "config/settings.h"
#include "dialogs/dialog_table.h"
#include "dialogs/option_entry.h"
#include "tui/controls/button.h"
#include "tui/core/dialog.h"
#include "tui/core/event.h"
#include "tui/core/program.h"

struct TRunState;

// Where the focus rests when a table dialog opens.
enum class TStartFocus {
    FirstControl,
    OkButton,
};

// A dialog that is only its table: the selection dialogs and the file paths.
struct TTableDialogDef {
    std::string Title{};
    TRect Bounds{};
    TDialogTable Controls{};  // in insertion order, buttons included
    TStartFocus Focus = TStartFocus::FirstControl;
};

// A centred dialog built from its table and loaded from the record. A
// button whose row carries an opener runs it, on the same run state, on top
// of the dialog, which stays open below.
class TTableDialog : public TDialog {
  public:
    void HandleEvent(TEvent& event) override;

    TSettings& Record() const { return record_; }
    const TDialogTable& Controls() const { return controls_; }
    // The button of the table's toggle row, if it has one.
    TButton* Toggle() const { return toggle_; }
    // Gives the focus to the control of an option of this table (and to
    // its check box); false when the option lives in another table.
    bool FocusOption(const TOptionEntry& entry);

  protected:
    // A toggle row of the table becomes a button titled toggleTitle.
    TTableDialog(const std::string& title, TRect bounds, const TDialogTable& controls,
                 TSettings& record, TRunState* state, std::string_view toggleTitle,
                 TStartFocus focus);

  private:
    const TDialogTable& controls_;
    TSettings& record_;
    TRunState* state_;  // nullptr when the buttons open nothing
    TButton* toggle_ = nullptr;
};
