// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/settings.h"
#include "dialogs/run_state.h"
#include "tests/support/records.h"
#include "tests/support/step_script.h"
#include "tui/core/dialog.h"
#include "tui/core/program.h"
#include "tui/headless/headless_terminal.h"

// A program on the headless terminal and a script of steps for it (see
// TStepScript).
class TDialogHarness {
  public:
    explicit TDialogHarness(int width = 80, int height = 25);

    THeadlessTerminal Term;
    TProgram App;
    // What the dialogs run here edit: a cleared record, every flag false.
    TRunState State;

    void Then(std::function<void()> step) { steps_.Then(std::move(step)); }
    bool AllStepsRan() const { return steps_.AllRan(); }

    // The dialog in front (the innermost modal run).
    TDialog* Front() const;
    // Screen text and attribute at a cell of the front dialog.
    std::string TextAt(int x, int y, int width) const;
    TAttr AttrAt(int x, int y) const;
    // A press of the front dialog's close icon.
    void ClickCloseIcon();
    // The text of the front message box.
    std::string MessageText() const;
    // Title or first item of the focused control of the front dialog.
    std::string FocusName() const;

  private:
    TStepScript steps_{Term};
};

// A control as its table lists it: kind, bounds, texts, link, command.
std::string Describe(const TGroup& owner, const TView* view);
std::vector<std::string> DescribeChildren(const TGroup& group);

// Values of the data-bearing controls in insertion order ("0x0101", "text").
std::vector<std::string> DataValues(const TGroup& group);
