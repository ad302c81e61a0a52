#pragma once

#include "config/settings.h"
#include "tui/core/dialog.h"
#include "tui/core/event.h"
#include "tui/core/program.h"

// "Analyseauswahl": one button per analysis option dialog. It edits nothing
// itself; each button opens its option dialog on top of it.
class TAnalysisSelectionDialog : public TDialog {
  public:
    explicit TAnalysisSelectionDialog(TSettings& s = Settings);
    void HandleEvent(TEvent& event) override;

  private:
    TSettings& settings_;
};

// Command 100: runs "Analyseauswahl" and destroys it.
void RunAnalysisSelection(TProgram& app);
