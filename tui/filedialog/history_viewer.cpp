// SPDX-License-Identifier: MIT
#include "tui/filedialog/history_viewer.h"

#include "tui/core/commands.h"

// Feeds its own copy of the entries to the list base class, whose focus index then picks the text
// that Selection() returns.
THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* scrollBar,
                               std::vector<std::string> entries)
    : TListViewer(bounds, 1, scrollBar), entries_(std::move(entries)) {
    SetRange(static_cast<int>(entries_.size()), 0);
}

std::string THistoryViewer::GetText(int item) const {
    return entries_[static_cast<size_t>(item)];
}

void THistoryViewer::SelectItem(int item) {
    FocusItem(item);
    EndModal(cmOK);
}

std::string THistoryViewer::Selection() const {
    // An empty list still reports Focused() as 0, which would index past the end.
    if (entries_.empty())
        return {};
    return entries_[static_cast<size_t>(Focused())];
}
