// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "tests/support/test_program.h"
#include "tui/core/commands.h"
#include "tui/core/desktop.h"
#include "tui/core/group.h"
#include "tui/core/program.h"
#include "tui/core/view.h"

// A view that writes what reaches it into a shared log and, if told to,
// claims one key.
class TProbe : public TView {
  public:
    TProbe(const TRect& bounds, std::string name, std::vector<std::string>* log,
           uint16_t options = ofSelectable)
        : TView(bounds), name_(std::move(name)), log_(log) {
        // The options are replaced, not added to, so a probe made with 0 takes no focus and joins
        // no extra key phase.
        this->Options = options;
    }

    // Zero means that no key is claimed.
    uint16_t ClaimKey = 0;
    std::vector<uint16_t> Broadcasts;
    std::vector<uint16_t> Commands;

    void HandleEvent(TEvent& event) override {
        if (event.What == evKeyDown) {
            const char* phase = "focused";
            if (Owner() != nullptr && Owner()->Phase == TPhase::PreProcess)
                phase = "pre";
            if (Owner() != nullptr && Owner()->Phase == TPhase::PostProcess)
                phase = "post";
            // The entry is written before the claim is checked, so the view that takes a key still
            // shows up in the log.
            if (log_ != nullptr)
                log_->push_back(name_ + ":" + phase);
            if (ClaimKey != 0 && event.KeyDown.KeyCode == ClaimKey)
                ClearEvent(event);
        } else if (event.What == evCommand) {
            // Commands are recorded but not cleared, so the dialog around the probe can still act
            // on them.
            Commands.push_back(event.Message.Command);
        } else if (event.What == evBroadcast) {
            Broadcasts.push_back(event.Message.Command);
        } else if (event.What == evMouseDown && log_ != nullptr) {
            log_->push_back(name_ + ":click");
        }
    }

    bool CarriesData() const override { return Carries; }
    void LoadData() override {
        if (log_ != nullptr)
            log_->push_back(name_ + ":load");
    }
    void StoreData() override {
        if (log_ != nullptr)
            log_->push_back(name_ + ":store");
    }
    // Set by a test to make the group include this view in SetData and GetData.
    bool Carries = false;

  private:
    std::string name_;
    // Not owned and may be null. The tests declare the log before the group, so it outlives the
    // probes.
    std::vector<std::string>* log_;
};
