// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "tui/core/window.h"

// A grey window that is normally run modally. cmOK, cmCancel, cmYes and cmNo
// end the modal run with that command; Esc gives cmCancel; Enter presses the
// default button (the focused button acts as the default while it has the
// focus). Dialogs are marked to be centred when inserted into the desktop.
class TDialog : public TWindow {
  public:
    TDialog(const TRect& bounds, std::string title);
    void HandleEvent(TEvent& event) override;
    bool Valid(uint16_t command) override;

  protected:
    TAttr FrameAttr(bool active) const override;
    TAttr BackAttr() const override;
    TAttr IconAttr() const override;
};
