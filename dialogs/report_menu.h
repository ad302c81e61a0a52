#pragma once

#include "dialogs/run_state.h"
#include "tui/core/dialog.h"
#include "tui/core/event.h"
#include "tui/core/program.h"

// "Menüauswahl": the switch "Systemüberblick" (ReportOverview) and one
// button per report dialog, each opening it on top of this one.
class TReportMenuDialog : public TDialog {
  public:
    explicit TReportMenuDialog(TRunState& state);
    void HandleEvent(TEvent& event) override;

  private:
    TRunState& state_;
};

// Command 102: runs "Menüauswahl"; ReportOverview is taken only on OK.
void RunReportSelection(TProgram& app, TRunState& state);
