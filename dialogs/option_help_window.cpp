#include "dialogs/option_help_window.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/option_help.h"
#include "text/cp437.h"
#include "text/display.h"
#include "text/utf8.h"
#include "tui/controls/text_viewer.h"
#include "tui/core/dialog.h"

namespace {
constexpr std::string_view kNoHelp = "Keine Hilfe zu dieser Option.";
constexpr int kMinTextWidth = 30;
}  // namespace

const TIniLine* OptionLineOf(TWordField word, bool radioButtons, int item) {
    if (radioButtons)
        return word == TWordField(&TSettings::ScreenModeLimit)
                   ? FindLineOfKind(TLineKind::ScreenMode)
                   : nullptr;
    return item < 0 ? nullptr : FindYesNoLine(word, static_cast<unsigned>(item));
}

void ShowOptionHelp(TGroup& desktop, const TIniLine* line) {
    std::vector<std::string> lines;
    for (std::string_view text : OptionHelp(line)) lines.push_back(Cp437ToUtf8(text));
    if (lines.empty())
        lines.emplace_back(kNoHelp);
    int longest = kMinTextWidth;
    for (const std::string& text : lines)
        longest = std::max(longest, static_cast<int>(DecodeForDisplay(text).size()));
    // Frame and a blank column on each side, one column for the scroll marks;
    // a blank row above and below the text. Never larger than the desktop:
    // the viewer scrolls what does not fit.
    const TPoint room = desktop.Size();
    const int width = std::min(longest + 5, std::max(room.X, 10));
    const int height = std::min(static_cast<int>(lines.size()) + 4, std::max(room.Y, 5));
    auto dialog = std::make_unique<TDialog>(TRect(0, 0, width, height), "Hilfe");
    dialog->Options |= ofCentered;
    dialog->Insert(
        std::make_unique<TTextViewer>(TRect(2, 2, width - 2, height - 2), std::move(lines)));
    dialog->SelectNext(true);
    desktop.ExecDialog(std::move(dialog));
}
