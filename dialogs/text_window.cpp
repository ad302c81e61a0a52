// SPDX-License-Identifier: MIT
#include "dialogs/text_window.h"

#include <algorithm>
#include <memory>

#include "text/display.h"
#include "tui/controls/text_viewer.h"
#include "tui/core/dialog.h"

namespace {
constexpr int kMinTextWidth = 30;
}  // namespace

void ShowTextWindow(TGroup& desktop, std::string title, std::vector<std::string> lines) {
    int longest = kMinTextWidth;
    for (const std::string& text : lines)
        longest = std::max(longest, static_cast<int>(DecodeForDisplay(text).size()));
    // Frame and a blank column on each side, one column for the scroll marks;
    // a blank row above and below the text. Never larger than the desktop:
    // the viewer scrolls what does not fit.
    // Lines longer than the desktop is wide are wrapped, so the window is as
    // high as their rows.
    const TPoint room = desktop.Size();
    const int width = std::min(longest + 5, std::max(room.X, 10));
    size_t rows = 0;
    for (const std::string& text : lines) rows += WrapLine(text, width - 5).size();
    const int height = std::min(static_cast<int>(rows) + 4, std::max(room.Y, 5));
    auto dialog = std::make_unique<TDialog>(TRect(0, 0, width, height), std::move(title));
    dialog->Options |= ofCentered;
    dialog->Insert(
        std::make_unique<TTextViewer>(TRect(2, 2, width - 2, height - 2), std::move(lines)));
    dialog->SelectNext(true);
    desktop.ExecDialog(std::move(dialog));
}
