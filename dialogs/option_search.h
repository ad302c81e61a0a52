// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/settings.h"
#include "dialogs/dialog_table.h"
#include "dialogs/option_index.h"
#include "tui/core/dialog.h"
#include "tui/core/group.h"
#include "tui/core/program.h"

class TInputLine;
class TOptionList;
class TStaticText;

// Under the list inside a dialog, when only options out of its reach hold
// the words.
inline constexpr std::string_view kOnlyInOtherDialogs =
    "Nur in anderen Dialogen: erst diesen Dialog schließen (OK oder Abbruch)";

// "Option suchen": an input line and below it the options whose key, label
// or help text hold the typed words, rebuilt on every key, the best first.
// Each row shows the label, the value and the dialogs on the way to it; the
// two rows under the list show the whole label, the key and the first line
// of the help of the row under the cursor, or "Keine Treffer.".
// Up, Down, PgUp and PgDn move in the list also while typing; Ctrl+U empties
// the input line; Enter or a double click chooses, Esc leaves.
class TOptionSearchDialog : public TDialog {
  public:
    // shown: the values as the open dialogs hold them; taken: as the closed
    // dialogs left them (on the desktop both the record). A value that
    // differs waits for its dialog's OK and is marked "*".
    // here: the table of the dialog the search was opened from (nullptr on
    // the desktop); only options there or in a dialog behind its buttons
    // are listed then, so a choice never drops or takes an edit of the open
    // dialog on the user's behalf.
    TOptionSearchDialog(TPoint room, const TOptionIndex& index, const TSettings& shown,
                        const TSettings& taken, const TDialogTable* here);

    void HandleEvent(TEvent& event) override;

    const TOptionEntry* Chosen() const { return chosen_; }
    const std::vector<size_t>& Found() const { return found_; }
    // The query as typed; setting it rebuilds the list.
    void SetQuery(std::string query);
    const TOptionList* List() const { return list_; }
    void Choose(int item);
    // The entry under the list's cursor, or nullptr.
    const TOptionEntry* Focused() const;
    void ShowDetails();

  private:
    void Rebuild();
    bool Reaches(const TOptionEntry& entry) const;

    const TOptionIndex& index_;
    const TDialogTable* here_;
    std::vector<std::string> values_;  // the shown value of every key line
    std::vector<bool> waiting_;        // per key line: not yet taken
    std::vector<size_t> found_;
    bool foundElsewhere_ = false;  // hits, all out of this dialog's reach
    std::string query_;
    TInputLine* input_ = nullptr;
    TOptionList* list_ = nullptr;
    TStaticText* message_ = nullptr;
    TStaticText* help_ = nullptr;
    const TOptionEntry* chosen_ = nullptr;
};

// Runs the search on the desktop; the chosen option, or nullptr.
const TOptionEntry* RunOptionSearch(TGroup& desktop, const TOptionIndex& index,
                                    const TSettings& shown, const TSettings& taken,
                                    const TDialogTable* here);

// Opens the dialogs on the way to the option, through the event queue, and
// focuses its control: from the desktop (from: nullptr) all of them, from an
// open dialog on the way those after it.
void OpenOption(TProgram& app, const TOptionEntry& entry, const TDialogTable* from);
