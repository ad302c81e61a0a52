// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "tui/controls/menu.h"
#include "tui/controls/status_line.h"
#include "tui/core/event.h"
#include "tui/core/program.h"
#include "tui/headless/headless_terminal.h"

// A program on the headless terminal: the default desktop, and a menu bar
// and a status line when given their contents. It notes what reaches the
// application's own handler and how often it idled.
class TTestProgram : public TProgram {
  public:
    explicit TTestProgram(THeadlessTerminal& term, std::vector<TMenuItem> menus = {},
                          std::vector<TStatusDef> status = {})
        : TProgram(term, term), menus_(std::move(menus)), status_(std::move(status)) {
        InitScreen();
    }

    std::unique_ptr<TView> InitMenuBar(TRect r) override {
        return menus_.empty() ? nullptr : std::make_unique<TMenuBar>(r, menus_);
    }
    std::unique_ptr<TView> InitStatusLine(TRect r) override {
        return status_.empty() ? nullptr : std::make_unique<TStatusLine>(r, status_);
    }
    void HandleEvent(TEvent& event) override {
        TProgram::HandleEvent(event);
        if (event.What == evCommand)
            Commands.push_back(event.Message.Command);
        if (event.What == evBroadcast)
            Broadcasts.push_back(event.Message.Command);
    }
    void Idle() override { ++IdleCalls; }

    std::vector<uint16_t> Commands;
    std::vector<uint16_t> Broadcasts;
    int IdleCalls = 0;

  private:
    std::vector<TMenuItem> menus_;
    std::vector<TStatusDef> status_;
};
