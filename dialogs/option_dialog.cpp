// SPDX-License-Identifier: MIT
#include "dialogs/option_dialog.h"

#include <algorithm>

#include "dialogs/commands.h"
#include "dialogs/option_help_window.h"
#include "dialogs/option_search.h"
#include "dialogs/pending_changes.h"
#include "dialogs/toggle_flags.h"
#include "tui/controls/cluster.h"
#include "tui/core/commands.h"
#include "tui/core/keys.h"
#include "tui/core/view.h"

namespace {

// Picks the rows SwitchAll writes to: check-box clusters by their kind, other rows only when they
// have a field for kept text.
bool Toggled(const TControlRow& row) {
    return row.Kind == TRowKind::CheckBoxes || static_cast<bool>(row.Kept);
}

// A table without such rows counts as clear too, since the loop then finds nothing that is on.
bool AllClear(const TDialogTable& controls, const TSettings& s) {
    for (const TControlRow& row : controls) {
        if (!Toggled(row))
            continue;
        if (row.Kind == TRowKind::CheckBoxes ? row.Word.Of(s) != 0 : !row.Field.Of(s).empty())
            return false;
    }
    return true;
}

// Only ever sets the flag, never clears it: a dialog with nothing on always
// offers to switch everything on.
std::string_view TitleAtStart(const TOptionDialogDef& def, TRunState& state) {
    // The flag is a reference into the run state, so it outlives the dialog. True means the next
    // press switches on, and the title names that next action.
    bool& flag = ToggleFlag(state.Toggles, def);
    if (AllClear(def.Controls, state.Record))
        flag = true;
    return flag ? def.Titles.On : def.Titles.Off;
}

// Switching off moves the text into the kept field and switching on brings it back: "abc" becomes
// empty with "abc" kept, then "abc" again. With nothing kept, switching on fills an empty field
// with the placeholder and leaves other text alone.
void SwitchText(const TControlRow& row, TSettings& s, bool on) {
    std::string& field = row.Field.Of(s);
    std::string& kept = row.Kept.Of(s);
    if (on) {
        if (!kept.empty())
            AssignText(field, kept, row.MaxChars);
        else if (field.empty())
            field = row.Placeholder;
    } else if (!field.empty() && field != row.Placeholder) {
        // The copy has to come before the clear, or the text would be lost.
        kept = field;
        field.clear();
    } else {
        // An empty field or the bare placeholder is not worth keeping. Clearing the kept text as
        // well makes the next switch-on start from the placeholder.
        field.clear();
        kept.clear();
    }
}

}  // namespace

TRunStateDialog::TRunStateDialog(const TTableDialogDef& def, TRunState& state)
    : TRunStateDialog(def.Title, def.Bounds, def.Controls, state, {}, def.Focus, hcRunStateDialog) {
}

TRunStateDialog::TRunStateDialog(const std::string& title, TRect bounds,
                                 const TDialogTable& controls, TRunState& state,
                                 std::string_view toggleTitle, TStartFocus focus,
                                 uint16_t helpContext)
    : TTableDialog(title, bounds, controls, state.Record, &state, toggleTitle, focus),
      state_(state),
      opened_(controls, state.Record) {
    // By now opened_ holds the fields from before any edit, because it is filled while the dialog
    // is being built.
    HelpCtx = helpContext;
}

void TRunStateDialog::HandleEvent(TEvent& event) {
    // The base class goes first, so the checks below see the event as it leaves it.
    TTableDialog::HandleEvent(event);
    // The status line turns the keys into their commands; without one (or
    // with the key's command disabled) the key itself arrives.
    uint16_t command = 0;
    if (event.What == evCommand)
        command = event.Message.Command;
    else if (event.What == evKeyDown && event.KeyDown.KeyCode == kbF3)
        command = cmFindOption;
    else if (event.What == evKeyDown && event.KeyDown.KeyCode == kbF4)
        command = cmShowChanges;
    else if (event.What == evKeyDown && event.KeyDown.KeyCode == kbF2)
        command = cmOptionHelp;
    if (command == cmOptionHelp) {
        ClearEvent(event);
        ShowHelp();
    } else if (command == cmFindOption) {
        // Cleared before the call, so the event is used up even when FindOption returns early, and
        // TOptionDialog::HandleEvent does not see the command again.
        ClearEvent(event);
        FindOption();
    } else if (command == cmShowChanges) {
        ClearEvent(event);
        ShowChanges();
    }
}

// GetData can only write to the bound record, so the record is borrowed and put back. If a word is
// 0 in the record and 1 in the controls, live saves 0, GetData writes 1, shown saves 1, the record
// returns to 0 and `into` receives 1.
void TRunStateDialog::ControlsInto(TSettings& into) {
    const TSavedFields live(Controls(), Record());
    GetData();
    const TSavedFields shown(Controls(), Record());
    live.Restore(Record());
    shown.Restore(into);
}

void TRunStateDialog::FindOption() {
    TGroup* desktop = Owner();
    TProgram* app = Program();
    if (desktop == nullptr || app == nullptr)
        return;
    // The search shows what the open dialogs hold, as the list of changes
    // does; what differs from the record they leave on Abbruch waits for OK.
    const TDialogRecords records = RecordsOfOpenDialogs(*desktop, state_.Record);
    if (const TOptionEntry* entry = RunOptionSearch(*desktop, state_.Options.Index(), records.Shown,
                                                    records.Closed, &Controls()))
        OpenOption(*app, *entry, &Controls());
}

void TRunStateDialog::ShowHelp() {
    // Each row of the table is one view, in the same order.
    const TIniLine* line = nullptr;
    const auto& children = Children();
    const auto at = std::find(children.begin(), children.end(), Current());
    // When no child is current, this is the number of children, and the test against end() below
    // rejects it. The test against the table size keeps views beyond the table's rows from
    // indexing past it.
    const auto row = static_cast<size_t>(at - children.begin());
    if (at != children.end() && row < Controls().size()) {
        // In a cluster the focused box decides the line; for other controls 0 is passed, which
        // OptionLineOf ignores for input lines. If no line is found, the window is still opened
        // with a null line.
        const auto* cluster = dynamic_cast<const TCluster*>(Current());
        line = OptionLineOf(Controls()[row], cluster != nullptr ? cluster->Selected() : 0);
    }
    if (TGroup* desktop = Owner(); desktop != nullptr)
        ShowOptionHelp(*desktop, line);
}

void TRunStateDialog::ShowChanges() {
    if (TGroup* desktop = Owner(); desktop != nullptr) {
        // This dialog is among the open ones, so its own unsaved edits appear in Shown but not in
        // Closed.
        const TDialogRecords records = RecordsOfOpenDialogs(*desktop, state_.Record);
        ::ShowChanges(*desktop, state_, records.Closed, records.Shown);
    }
}

TOptionDialog::TOptionDialog(const TOptionDialogDef& def, TRunState& state)
    : TRunStateDialog(def.Title, def.Bounds, def.Controls, state, TitleAtStart(def, state),
                      TStartFocus::FirstControl, hcOptionDialog),
      def_(def) {}

void TOptionDialog::HandleEvent(TEvent& event) {
    // The toggle command is none of those the base class acts on itself, so it is tested
    // afterwards.
    TRunStateDialog::HandleEvent(event);
    if (event.What == evCommand && event.Message.Command == cmToggleAll)
        SwitchAll();
}

// Works on the record rather than on the controls: controls into the record, switch the rows
// there, then reload the controls. The change is therefore in the record before any OK.
void TOptionDialog::SwitchAll() {
    bool& flag = ToggleFlag(State().Toggles, def_);
    // What the user set in controls that the toggle does not touch (radio
    // buttons, typed addresses) must survive the reload below.
    GetData();
    for (const TControlRow& row : def_.Controls) {
        // All 16 bits are written, whatever the number of boxes in the cluster.
        if (row.Kind == TRowKind::CheckBoxes)
            row.Word.Of(Record()) = flag ? 0xFFFF : 0;
        else if (row.Kept)
            SwitchText(row, Record(), flag);
    }
    SetData();
    if (TButton* toggle = Toggle(); toggle != nullptr) {
        // The flag still has its old value here, so the title offers the opposite of what was just
        // done. After switching on, the button shows Off and the flag turns false, which is also
        // the title TitleAtStart picks for a false flag.
        toggle->SetTitle(std::string(flag ? def_.Titles.Off : def_.Titles.On));
        toggle->DrawView();
    }
    DrawView();
    flag = !flag;
    // The new snapshot must follow the writes above; RecordOfClosedDialogs then counts the
    // switched values as settled instead of undoing them.
    if (keepToggles_)
        TakeOpened();
}

void RunRunStateDialog(TProgram& app, const TTableDialogDef& def, TRunState& state) {
    auto run = app.ExecDialog(std::make_unique<TRunStateDialog>(def, state));
    if (run.Command == cmOK)
        run.Dialog->GetData();
}

// Works on a copy, so the live record keeps what a toggle has written to it. Fields that no open
// dialog edits pass through unchanged.
TSettings RecordOfClosedDialogs(const TGroup& desktop, const TSettings& record) {
    TSettings closed = record;
    for (const TView* view : desktop.Children())
        if (const auto* dialog = dynamic_cast<const TRunStateDialog*>(view))
            dialog->Opened().Restore(closed);
    return closed;
}

TDialogRecords RecordsOfOpenDialogs(TGroup& desktop, const TSettings& record) {
    TDialogRecords records{RecordOfClosedDialogs(desktop, record), {}};
    // Shown starts from Closed, and each open dialog then overwrites its own fields. Where two
    // dialogs edit the same field, the later one in the list wins.
    records.Shown = records.Closed;
    // Bottom to top, as their OKs would come.
    for (TView* view : desktop.Children())
        if (auto* dialog = dynamic_cast<TRunStateDialog*>(view))
            dialog->ControlsInto(records.Shown);
    return records;
}
