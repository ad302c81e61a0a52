// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "tui/headless/headless_terminal.h"

// Steps that run one at a time whenever the program waits for input on the
// headless terminal, so that a test can look at the screen while a modal
// dialog runs and queue the keys that go on. A step that queues nothing
// lets the program idle once (the clock ticks, the screen is drawn) before
// the next one runs.
class TStepScript {
  public:
    explicit TStepScript(THeadlessTerminal& term) : term_(term) {
        term_.OnEmpty = [this](THeadlessTerminal&) {
            if (steps_.empty())
                return;
            std::function<void()> step = std::move(steps_.front());
            steps_.pop_front();
            step();
        };
    }
    ~TStepScript() { term_.OnEmpty = nullptr; }
    TStepScript(const TStepScript&) = delete;
    TStepScript& operator=(const TStepScript&) = delete;

    void Then(std::function<void()> step) { steps_.push_back(std::move(step)); }
    bool AllRan() const { return steps_.empty(); }

  private:
    THeadlessTerminal& term_;
    std::deque<std::function<void()>> steps_;
};
