// SPDX-License-Identifier: MIT
#include "tui/filedialog/history_window.h"

#include "tui/core/commands.h"
#include "tui/core/keys.h"
#include "tui/filedialog/history_viewer.h"
#include "tui/filedialog/scroll_bar.h"

// Builds a frame around a scroll bar and a list, and turns Esc or an outside click into a
// cancelled modal run. Other events go on to the base window; Selection() asks the list.
THistoryWindow::THistoryWindow(const TRect& bounds, std::vector<std::string> entries)
    : TWindow(bounds, std::string()) {
    Flags = wfClose;
    const TPoint size = Size();
    // The bar comes first because the list needs its pointer. It sits on the frame's right column,
    // clear of the list's area.
    auto* bar = Insert(std::make_unique<TScrollBar>(TRect(size.X - 1, 1, size.X, size.Y - 1)));
    viewer_ = Insert(std::make_unique<THistoryViewer>(TRect(1, 1, size.X - 1, size.Y - 1), bar,
                                                      std::move(entries)));
    viewer_->Focus();
}

std::string THistoryWindow::Selection() const {
    return viewer_->Selection();
}

void THistoryWindow::HandleEvent(TEvent& event) {
    if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) {
        EndModal(cmCancel);
        ClearEvent(event);
        return;
    }
    // Tested before the base class sees the event, so a click outside ends the run.
    if (event.What == evMouseDown && !MouseInView(event.Mouse.Where)) {
        EndModal(cmCancel);
        ClearEvent(event);
        return;
    }
    TWindow::HandleEvent(event);
}
