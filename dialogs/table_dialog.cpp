// SPDX-License-Identifier: MIT
#include "dialogs/table_dialog.h"

#include <memory>

#include "dialogs/commands.h"
#include "dialogs/run_state.h"
#include "tui/controls/cluster.h"
#include "tui/core/commands.h"
#include "tui/core/view.h"

// Turns a control table into a live dialog and routes command events to the openers in its rows.
// The constructor builds the controls first, since choosing the focus and loading the data both
// work on the finished children. Table, record and state are kept by reference or pointer and must
// outlive the dialog.
TTableDialog::TTableDialog(const std::string& title, TRect bounds, const TDialogTable& controls,
                           TSettings& record, TRunState* state, std::string_view toggleTitle,
                           TStartFocus focus)
    : TDialog(bounds, title), controls_(controls), record_(record), state_(state) {
    Options |= ofCentered;
    toggle_ = BuildControls(*this, controls_, record_, toggleTitle);
    if (focus == TStartFocus::OkButton) {
        for (TView* v : Children())
            if (auto* b = dynamic_cast<TButton*>(v); b != nullptr && b->Command() == cmOK)
                SetCurrent(b);
    } else if (TView* first = FirstSelectable()) {
        SetCurrent(first);
    }
    SetData();
}

bool TTableDialog::FocusOption(const TOptionEntry& entry) {
    // Each row of the table is one view, in the same order.
    if (entry.Dialog != &controls_ || entry.Row >= Children().size())
        return false;
    TView* control = Children()[entry.Row];
    SetCurrent(control);
    // A negative Item means the option is the control as a whole, so the focus alone is enough.
    if (auto* cluster = dynamic_cast<TCluster*>(control); cluster != nullptr && entry.Item >= 0)
        cluster->PlaceCursor(entry.Item);
    return true;
}

void TTableDialog::HandleEvent(TEvent& event) {
    // The base class goes first; an event it has cleared is no longer a command and stops below.
    TDialog::HandleEvent(event);
    if (event.What == evCommand && event.Message.Command == cmFocusOption) {
        if (event.Message.InfoPtr != nullptr &&
            FocusOption(*static_cast<const TOptionEntry*>(event.Message.InfoPtr)))
            ClearEvent(event);
        // An entry of another table leaves the event uncleared, so the sender can tell that nobody
        // took it.
        return;
    }
    if (event.What != evCommand || state_ == nullptr)
        return;
    const TControlRow* row = OpenerRow(controls_, event.Message.Command);
    if (row == nullptr)
        return;
    TProgram* app = Program();
    if (app == nullptr)
        return;
    row->Opener(*app, *state_);
    ClearEvent(event);
}
