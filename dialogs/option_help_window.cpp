// SPDX-License-Identifier: MIT
#include "dialogs/option_help_window.h"

#include <string>
#include <vector>

#include "config/option_help.h"
#include "dialogs/text_window.h"
#include "text/cp437.h"

namespace {
constexpr std::string_view kNoHelp = "Keine Hilfe zu dieser Option.";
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
    // Where the keys that reach every option are named once for all.
    lines.emplace_back();
    lines.emplace_back(kMoreKeys);
    ShowTextWindow(desktop, "Hilfe", std::move(lines));
}
