#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/settings.h"
#include "dialogs/dialog_table.h"
#include "dialogs/field_ref.h"
#include "dialogs/run_state.h"
#include "tui/controls/button.h"
#include "tui/core/dialog.h"
#include "tui/core/event.h"

struct TToggleTitles {
    std::string_view on;
    std::string_view off;
};
inline constexpr TToggleTitles kToggleTitles{"Alles a~n~", "Alles au~s~"};
inline constexpr TToggleTitles kShortToggleTitles{"A. a~n~", "A. au~s~"};

// An address text that the toggle empties and refills: switching off moves a
// real address into its kept text, switching on brings it back.
struct TToggledText {
    TTextRef field;
    TTextRef kept;
    std::string_view placeholder;
    size_t maxChars;
};

// Everything that tells one option dialog from another.
struct TOptionDialogDef {
    int flagNo;  // its entry of the run's toggle flags
    std::string title;
    TRect bounds;
    TDialogTable controls;  // in insertion order, buttons included
    std::vector<TWordRef> toggledWords;
    std::vector<TToggledText> toggledTexts;
    TToggleTitles titles = kToggleTitles;
};

// A centred dialog of check-box clusters (some with radio buttons or input
// lines) whose toggle button switches all of them on or off at once. The
// toggle writes into the settings record at once; the opener decides
// whether cancelling undoes it.
class TOptionDialog : public TDialog {
  public:
    TOptionDialog(const TOptionDialogDef& def, TRunState& state);

    void HandleEvent(TEvent& event) override;

    const TOptionDialogDef& Def() const { return def_; }
    TRunState& State() const { return state_; }
    TSettings& Record() const { return state_.Record; }
    TButton* Toggle() const { return toggle_; }

  private:
    bool AllClear() const;
    void SwitchAll();

    const TOptionDialogDef& def_;
    TRunState& state_;
    TSettings& settings_;
    TButton* toggle_ = nullptr;
};
