#include "dialogs/table_dialog.h"

#include "tui/core/commands.h"
#include "tui/core/view.h"

TTableDialog::TTableDialog(const TTableDialogDef& def, TSettings& s)
    : TTableDialog(def.title, def.bounds, def.controls, s, {}, def.focus) {}

TTableDialog::TTableDialog(const std::string& title, TRect bounds, const TDialogTable& controls,
                           TSettings& s, std::string_view toggleTitle, TStartFocus focus)
    : TDialog(bounds, title), controls_(controls), settings_(s) {
    options |= ofCentered;
    toggle_ = BuildControls(*this, controls_, settings_, toggleTitle);
    if (focus == TStartFocus::OkButton) {
        for (TView* v : Children())
            if (auto* b = dynamic_cast<TButton*>(v); b != nullptr && b->Command() == cmOK)
                SetCurrent(b);
    } else if (TView* first = FirstSelectable()) {
        SetCurrent(first);
    }
    SetData();
}

void TTableDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.what != evCommand)
        return;
    const TControlRow* row = OpenerRow(controls_, event.message.command);
    if (row == nullptr)
        return;
    TProgram* app = Program();
    if (app == nullptr)
        return;
    row->opener(*app, settings_);
    ClearEvent(event);
}

void RunTableDialog(TProgram& app, const TTableDialogDef& def, TSettings& s) {
    auto* dialog = new TTableDialog(def, s);
    if (app.ExecView(dialog) == cmOK)
        dialog->GetData();
    delete dialog;
}
