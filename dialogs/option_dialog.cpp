#include "dialogs/option_dialog.h"

#include "dialogs/commands.h"
#include "dialogs/toggle_flags.h"
#include "tui/core/view.h"

TOptionDialog::TOptionDialog(const TOptionDialogDef& def, TRunState& state)
    : TDialog(def.bounds, def.title), def_(def), state_(state), settings_(state.Record) {
    options |= ofCentered;
    // Only ever set here, never cleared: a dialog with nothing on always
    // offers to switch everything on.
    bool& flag = ToggleFlag(state_.Toggles, def_.flagNo);
    if (AllClear())
        flag = true;
    toggle_ =
        BuildControls(*this, def_.controls, settings_, flag ? def_.titles.on : def_.titles.off);
    if (TView* first = FirstSelectable())
        SetCurrent(first);
    SetData();
}

bool TOptionDialog::AllClear() const {
    for (const TWordRef& w : def_.toggledWords)
        if (w(settings_) != 0)
            return false;
    for (const TToggledText& t : def_.toggledTexts)
        if (!t.field(settings_).empty())
            return false;
    return true;
}

void TOptionDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.what == evCommand && event.message.command == cmToggleAll)
        SwitchAll();
}

void TOptionDialog::SwitchAll() {
    bool& flag = ToggleFlag(state_.Toggles, def_.flagNo);
    // What the user set in controls that the toggle does not touch (radio
    // buttons, typed addresses) must survive the reload below.
    GetData();
    for (const TWordRef& w : def_.toggledWords) w(settings_) = flag ? 0xFFFF : 0;
    for (const TToggledText& t : def_.toggledTexts) {
        std::string& field = t.field(settings_);
        std::string& kept = t.kept(settings_);
        if (flag) {
            if (!kept.empty())
                AssignText(field, kept, t.maxChars);
            else if (field.empty())
                field = t.placeholder;
        } else if (!field.empty() && field != t.placeholder) {
            kept = field;
            field.clear();
        } else {
            field.clear();
            kept.clear();
        }
    }
    SetData();
    if (toggle_ != nullptr) {
        toggle_->SetTitle(std::string(flag ? def_.titles.off : def_.titles.on));
        toggle_->DrawView();
    }
    DrawView();
    flag = !flag;
}
