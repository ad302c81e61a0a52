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
        this->options = options;
    }

    uint16_t claimKey = 0;
    std::vector<uint16_t> broadcasts;
    std::vector<uint16_t> commands;

    void HandleEvent(TEvent& event) override {
        if (event.what == evKeyDown) {
            const char* phase = "focused";
            if (Owner() != nullptr && Owner()->phase == TPhase::PreProcess)
                phase = "pre";
            if (Owner() != nullptr && Owner()->phase == TPhase::PostProcess)
                phase = "post";
            if (log_ != nullptr)
                log_->push_back(name_ + ":" + phase);
            if (claimKey != 0 && event.keyDown.keyCode == claimKey)
                ClearEvent(event);
        } else if (event.what == evCommand) {
            commands.push_back(event.message.command);
        } else if (event.what == evBroadcast) {
            broadcasts.push_back(event.message.command);
        } else if (event.what == evMouseDown && log_ != nullptr) {
            log_->push_back(name_ + ":click");
        }
    }

    bool CarriesData() const override { return carries; }
    void LoadData() override {
        if (log_ != nullptr)
            log_->push_back(name_ + ":load");
    }
    void StoreData() override {
        if (log_ != nullptr)
            log_->push_back(name_ + ":store");
    }
    bool carries = false;

  private:
    std::string name_;
    std::vector<std::string>* log_;
};
