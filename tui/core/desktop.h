// SPDX-License-Identifier: MIT
#pragma once

#include "tui/core/group.h"

class TWindow;

// The background between menu bar and status line. Windows and dialogs live
// here; a view marked ofCenterX/ofCenterY is centred when inserted (and kept
// centred on a resize), never with its top-left corner off the desktop.
class TDesktop : public TGroup {
  public:
    explicit TDesktop(const TRect& bounds);
    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;
    // Follows the screen; centred views are centred again.
    void ChangeBounds(const TRect& bounds) override;

    // Modeless insertion of a window (centring applied), which takes the
    // focus; returns it for use.
    template <class T>
    T* InsertWindow(std::unique_ptr<T> window) {
        T* raw = Insert(std::move(window));
        FocusWindow(raw);
        return raw;
    }

  private:
    void FocusWindow(TWindow* window);
};
