// SPDX-License-Identifier: MIT
#pragma once

#include "tui/core/program.h"
#include "tui/demo/demo_dialog.h"

class TClockView;

// The demo program: menu bar, status line, clock, and the control dialog
// left open on the desktop, so Alt+X works while it is shown.
class TDemoApp : public TProgram {
  public:
    TDemoApp(TDisplay& display, TInputSource& input);

    std::unique_ptr<TView> InitMenuBar(TRect r) override;
    std::unique_ptr<TView> InitStatusLine(TRect r) override;
    void HandleEvent(TEvent& event) override;
    void Idle() override;

  private:
    void RunModalCopy();
    void OpenModeless();

    TDemoData data_;
    TDemoDialog* dialog_ = nullptr;
    TClockView* clock_ = nullptr;
};
