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

// Everything that tells one option dialog from another. Adding one:
//  1. Define it in a file of its own in dialogs/ (and dialogs/CMakeLists.txt):
//     a function `const TOptionDialogDef& XDef()` returning a static
//     definition. The clusters are bound by TWordField to the record's
//     words and boxed by Boxed() or Box(), then "~O~K", "~A~bbruch" and the
//     toggle; a dialog of one boxed cluster is OneClusterDialog()
//     (one_cluster_dialog.h).
//  2. Declare XDef and list it in TOptionDialogs (option_dialogs.h); its
//     place there is its toggle flag, so there is no number to choose.
//  3. Open it: an OpenerButton row in the dialog below it, with
//     RunStandard<XDef> or an opener of its own that calls
//     NewOptionDialog<XDef> (neither compiles for an unlisted dialog), and a
//     command number in dialogs/commands.h.
//  4. A new option word goes into TSettings (config/settings.h), into
//     kOptionWords with its default (config/option_words.h) and, one line
//     per check box, into the layout (config/ini_layout.cpp, whose counts
//     then say how the file's shape changed).
// The coverage test (tests/dialogs/coverage_test.cpp) fails for a row
// without its key line, a key line no dialog edits, a word missing from
// kOptionWords, a hot key used twice and a command number used twice. What
// the toggle switches follows from the table: every check-box cluster, and
// every address line with its kept text.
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
