// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "tui/core/group.h"

// Window flags.
enum : uint8_t {
    wfMove = 0x01,
    wfGrow = 0x02,
    wfClose = 0x04,
    wfZoom = 0x08,
};

// A framed window with a title. The frame draws the title centred in the top
// row and, when wfClose is set, the close icon "[■]" at its left; dragging
// the top row moves the window (also past the screen edge, never crashing).
class TWindow : public TGroup {
  public:
    TWindow(const TRect& bounds, std::string title);

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title);
    uint8_t Flags = wfMove | wfClose;

    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;
    // Selection makes the window active (double frame).
    void SetState(uint16_t state, bool enable) override;
    // Close icon or cmClose: a modal window ends with cmCancel, a modeless one
    // is removed from its owner and deleted.
    virtual void Close();

  protected:
    // Colours of the frame; dialogs use the grey ones.
    virtual TAttr FrameAttr(bool active) const;
    virtual TAttr BackAttr() const;
    virtual TAttr IconAttr() const;

  private:
    // Follows the mouse until the button is released.
    void DragFrom(TPoint grip);

    std::string title_;
    TPoint dragOffset_;
};
