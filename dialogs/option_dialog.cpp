// SPDX-License-Identifier: MIT
#include "dialogs/option_dialog.h"

#include <algorithm>

#include "dialogs/commands.h"
#include "dialogs/option_help_window.h"
#include "dialogs/option_search.h"
#include "dialogs/pending_changes.h"
#include "dialogs/toggle_flags.h"
#include "tui/controls/cluster.h"
#include "tui/core/keys.h"
#include "tui/core/view.h"

namespace {

bool Toggled(const TControlRow& row) {
    return row.Kind == TRowKind::CheckBoxes || static_cast<bool>(row.Kept);
}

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
    bool& flag = ToggleFlag(state.Toggles, def);
    if (AllClear(def.Controls, state.Record))
        flag = true;
    return flag ? def.Titles.On : def.Titles.Off;
}

void SwitchText(const TControlRow& row, TSettings& s, bool on) {
    std::string& field = row.Field.Of(s);
    std::string& kept = row.Kept.Of(s);
    if (on) {
        if (!kept.empty())
            AssignText(field, kept, row.MaxChars);
        else if (field.empty())
            field = row.Placeholder;
    } else if (!field.empty() && field != row.Placeholder) {
        kept = field;
        field.clear();
    } else {
        field.clear();
        kept.clear();
    }
}

}  // namespace

TOptionDialog::TOptionDialog(const TOptionDialogDef& def, TRunState& state)
    : TTableDialog(def.Title, def.Bounds, def.Controls, state.Record, &state,
                   TitleAtStart(def, state), TStartFocus::FirstControl),
      def_(def),
      state_(state),
      opened_(def.Controls, state.Record) {}

void TOptionDialog::HandleEvent(TEvent& event) {
    TTableDialog::HandleEvent(event);
    if (event.What == evCommand && event.Message.Command == cmToggleAll)
        SwitchAll();
    if (event.What != evKeyDown)
        return;
    switch (event.KeyDown.KeyCode) {
        case kbF2:
            ClearEvent(event);
            ShowHelp();
            break;
        case kbF3:
            ClearEvent(event);
            FindOption();
            break;
        case kbF4:
            ClearEvent(event);
            if (TGroup* desktop = Owner(); desktop != nullptr)
                ShowChanges(*desktop, state_, RecordOfClosedDialogs(*desktop, state_.Record));
            break;
        default:
            break;
    }
}

void TOptionDialog::FindOption() {
    TGroup* desktop = Owner();
    if (desktop == nullptr)
        return;
    // The search shows the values of the record; what this dialog holds in
    // its controls is still to be taken or dropped by OK or Abbruch.
    if (const TOptionEntry* entry =
            RunOptionSearch(*desktop, state_.Options.Index(),
                            RecordOfClosedDialogs(*desktop, state_.Record), &def_.Controls))
        FocusOption(*entry);
}

void TOptionDialog::ShowHelp() {
    // The clusters stand in the dialog in the order of the table's cluster
    // rows, so the focused one's place among them names its row.
    const TControlRow* row = nullptr;
    auto rows = def_.Controls.begin();
    for (TView* child : Children()) {
        auto* cluster = dynamic_cast<TCluster*>(child);
        if (cluster == nullptr)
            continue;
        rows = std::find_if(rows, def_.Controls.end(), [](const TControlRow& r) {
            return r.Kind == TRowKind::CheckBoxes || r.Kind == TRowKind::RadioButtons;
        });
        if (rows == def_.Controls.end())
            break;
        if (child == Current()) {
            row = &*rows;
            break;
        }
        ++rows;
    }
    const TIniLine* line = nullptr;
    if (row != nullptr) {
        const auto* cluster = static_cast<const TCluster*>(Current());
        line = OptionLineOf(row->Word, row->Kind == TRowKind::RadioButtons, cluster->Selected());
    }
    if (TGroup* desktop = Owner(); desktop != nullptr)
        ShowOptionHelp(*desktop, line);
}

void TOptionDialog::SwitchAll() {
    bool& flag = ToggleFlag(state_.Toggles, def_);
    // What the user set in controls that the toggle does not touch (radio
    // buttons, typed addresses) must survive the reload below.
    GetData();
    for (const TControlRow& row : def_.Controls) {
        if (row.Kind == TRowKind::CheckBoxes)
            row.Word.Of(Record()) = flag ? 0xFFFF : 0;
        else if (row.Kept)
            SwitchText(row, Record(), flag);
    }
    SetData();
    if (TButton* toggle = Toggle(); toggle != nullptr) {
        toggle->SetTitle(std::string(flag ? def_.Titles.Off : def_.Titles.On));
        toggle->DrawView();
    }
    DrawView();
    flag = !flag;
}

TSettings RecordOfClosedDialogs(const TGroup& desktop, const TSettings& record) {
    TSettings closed = record;
    for (const TView* view : desktop.Children())
        if (const auto* dialog = dynamic_cast<const TOptionDialog*>(view))
            dialog->Opened().Restore(closed);
    return closed;
}
