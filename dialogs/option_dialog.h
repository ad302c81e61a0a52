#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "dialogs/dialog_table.h"
#include "dialogs/option_dialogs.h"
#include "dialogs/run_state.h"
#include "dialogs/table_dialog.h"
#include "tui/controls/button.h"
#include "tui/core/event.h"

struct TToggleTitles {
    std::string_view On;
    std::string_view Off;
};
inline constexpr TToggleTitles kToggleTitles{"Alles a~n~", "Alles au~s~"};
inline constexpr TToggleTitles kShortToggleTitles{"A. a~n~", "A. au~s~"};

// Everything that tells one option dialog from another. A new one is a
// function returning its definition (see menu_reports.cpp): the clusters
// bound by TWordField to the record's words, each boxed by Boxed() or Box(),
// then "~O~K", "~A~bbruch" and the toggle; its flag number below
// kToggleFlagCount; and an OpenerButton row in the dialog that opens it. What its toggle
// switches follows from the table: every check-box cluster, and every
// address line with its kept text.
struct TOptionDialogDef {
    std::string Title{};
    TRect Bounds{};
    TDialogTable Controls{};  // in insertion order, buttons included
    TToggleTitles Titles = kToggleTitles;
};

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

  private:
    void SwitchAll();
    // F2: the file's own explanation of the focused option.
    void ShowHelp();

    const TOptionDialogDef& def_;
    TRunState& state_;
};

// The dialog that def defines, which must be listed in kOptionDialogs (its
// toggle flag is its place there).
template <TOptionDialogDefFn def>
std::unique_ptr<TOptionDialog> NewOptionDialog(TRunState& state) {
    static_assert(TOptionDialogs::IndexOf<def>() < kOptionDialogCount,
                  "list the option dialog in kOptionDialogs (dialogs/option_dialogs.h)");
    return std::make_unique<TOptionDialog>(def(), state);
}
