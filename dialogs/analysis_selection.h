#pragma once

#include "dialogs/run_state.h"
#include "tui/core/dialog.h"
#include "tui/core/event.h"
#include "tui/core/program.h"

// "Analyseauswahl": one button per analysis option dialog. It edits nothing
// itself; each button opens its option dialog on top of it.
class TAnalysisSelectionDialog : public TDialog {
  public:
    explicit TAnalysisSelectionDialog(TRunState& state);
    void HandleEvent(TEvent& event) override;

  private:
    TRunState& state_;
};

// Command 100: runs "Analyseauswahl" and destroys it.
void RunAnalysisSelection(TProgram& app, TRunState& state);
