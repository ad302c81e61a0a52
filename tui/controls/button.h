// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "tui/core/view.h"

enum : uint8_t {
    bfNormal = 0x00,
    bfDefault = 0x01,
    bfLeftJust = 0x02,
    bfBroadcast = 0x04,
};

// A push button, two rows high (title row and shadow row). Pressing it
// (mouse, Space or Enter while focused, its hot key) sends its command as an
// evCommand event, or a broadcast with bfBroadcast. The hot key is the letter
// between tildes: Alt+letter always, the plain letter when the focused control
// takes no text. A disabled command greys the button out.
class TButton : public TView {
  public:
    TButton(const TRect& bounds, std::string title, uint16_t command, uint8_t flags);

    const std::string& Title() const { return title_; }
    // Retitling keeps the bounds; the hot key follows the new title.
    void SetTitle(std::string title);
    uint16_t Command() const { return command_; }
    bool IsDefault() const { return (flags_ & bfDefault) != 0; }

    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    virtual void Press();

    // Whether the button currently answers Enter (cmDefault).
    bool ActsAsDefault() const { return amDefault_; }

  private:
    void MakeDefault(bool enable);
    void TrackMouse(TEvent& event);
    bool Usable() const;

    std::string title_;
    uint16_t command_;
    uint8_t flags_;
    bool amDefault_;
    bool down_ = false;  // held down by the mouse
};
