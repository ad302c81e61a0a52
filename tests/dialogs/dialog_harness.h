#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "config/settings.h"
#include "dialogs/run_state.h"
#include "tui/core/dialog.h"
#include "tui/core/program.h"
#include "tui/headless/headless_terminal.h"

// A program on the headless terminal. Steps run one by one whenever the
// program waits for input, so a test can look at the screen of a dialog that
// is running modally and then queue the keys that go on.
class TDialogHarness {
  public:
    explicit TDialogHarness(int width = 80, int height = 25);
    ~TDialogHarness();

    THeadlessTerminal term;
    TProgram app;
    // What the dialogs run here edit: a cleared record, every flag false.
    TRunState state;

    void Then(std::function<void()> step) { steps_.push_back(std::move(step)); }
    bool AllStepsRan() const { return steps_.empty(); }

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
    std::deque<std::function<void()>> steps_;
};

// A control as its table lists it: kind, bounds, texts, link, command.
std::string Describe(const TGroup& owner, const TView* view);
std::vector<std::string> DescribeChildren(const TGroup& group);

// The record with every field set to a value of its own, so that a data
// record read in the wrong order or from the wrong field shows.
TSettings DistinctRecord();

// Values of the data-bearing controls in insertion order ("0x0101", "text").
std::vector<std::string> DataValues(const TGroup& group);
