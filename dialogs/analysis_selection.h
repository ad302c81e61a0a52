#pragma once

#include "tui/dialog.h"
#include "tui/event.h"
#include "tui/program.h"

// "Analyseauswahl": one button per analysis option dialog. It edits nothing
// itself; each button opens its option dialog on top of it.
class TAnalysisSelectionDialog : public TDialog {
  public:
    TAnalysisSelectionDialog();
    void HandleEvent(TEvent& event) override;
};

// Command 100: runs "Analyseauswahl" and destroys it.
void RunAnalysisSelection(TProgram& app);
