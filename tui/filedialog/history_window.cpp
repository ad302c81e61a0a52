#include "tui/filedialog/history_window.h"

#include "tui/core/commands.h"
#include "tui/core/keys.h"
#include "tui/filedialog/history_viewer.h"
#include "tui/filedialog/scroll_bar.h"

THistoryWindow::THistoryWindow(const TRect& bounds, std::vector<std::string> entries)
    : TWindow(bounds, std::string()) {
    flags = wfClose;
    const TPoint size = Size();
    auto* bar = Insert(std::make_unique<TScrollBar>(TRect(size.x - 1, 1, size.x, size.y - 1)));
    viewer_ = Insert(std::make_unique<THistoryViewer>(TRect(1, 1, size.x - 1, size.y - 1), bar,
                                                      std::move(entries)));
    viewer_->Focus();
}

std::string THistoryWindow::Selection() const {
    return viewer_->Selection();
}

void THistoryWindow::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) {
        EndModal(cmCancel);
        ClearEvent(event);
        return;
    }
    if (event.what == evMouseDown && !MouseInView(event.mouse.where)) {
        EndModal(cmCancel);
        ClearEvent(event);
        return;
    }
    TWindow::HandleEvent(event);
}
