// SPDX-License-Identifier: MIT
#include "tui/core/desktop.h"

#include "tui/core/colors.h"
#include "tui/core/window.h"

TDesktop::TDesktop(const TRect& bounds) : TGroup(bounds) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    Options |= ofSelectable;
}

void TDesktop::Draw(TCanvas& canvas) {
    // The pattern covers the whole desktop, so it has to come before the children are drawn over
    // it.
    canvas.Fill(GetExtent(), Colors::DesktopPattern, Colors::DesktopBack);
    TGroup::Draw(canvas);
}

void TDesktop::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
}

void TDesktop::FocusWindow(TWindow* window) {
    if (window == nullptr)
        return;
    // Without the focus the window only becomes current; TGroup::SetState hands it sfFocused once
    // the desktop gets the focus.
    if (GetState(sfFocused))
        window->Focus();
    else
        SetCurrent(window);
}

void TDesktop::ChangeBounds(const TRect& bounds) {
    // Must run first: CenterChild works from the new size.
    TGroup::ChangeBounds(bounds);
    for (TView* child : Children())
        if ((child->Options & ofCentered) != 0)
            CenterChild(child);
}
