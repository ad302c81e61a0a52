// SPDX-License-Identifier: MIT
#include "dialogs/option_help_window.h"

#include <string>
#include <vector>

#include "config/option_help.h"
#include "dialogs/text_window.h"
#include "text/cp437.h"

namespace {
constexpr std::string_view kNoHelp = "Keine Hilfe zu dieser Option.";
constexpr std::string_view kKeyInFile = "Schlüssel in der Datei: ";
}  // namespace

const TIniLine* OptionLineOf(const TControlRow& row, int item) {
    switch (row.Kind) {
        case TRowKind::CheckBoxes:
            return item < 0 ? nullptr : FindYesNoLine(row.Word, static_cast<unsigned>(item));
        case TRowKind::RadioButtons:
            return row.Word == TWordField(&TSettings::ScreenModeLimit)
                       ? FindLineOfKind(TLineKind::ScreenMode)
                       : nullptr;
        case TRowKind::InputLine:
            return FindTextLine(row.Field);
        default:
            return nullptr;
    }
}

void ShowOptionHelp(TGroup& desktop, const TIniLine* line) {
    std::vector<std::string> lines;
    // The key as the file spells it, for those who edit the file by hand or
    // set it with zux set.
    if (line != nullptr) {
        lines.push_back(std::string(kKeyInFile) + Cp437ToUtf8(line->Text.AsWritten()));
        lines.emplace_back();
    }
    const std::vector<std::string_view> help = OptionHelp(line);
    for (std::string_view text : help) lines.push_back(Cp437ToUtf8(text));
    if (help.empty())
        lines.emplace_back(kNoHelp);
    // Where the keys that reach every option are named once for all.
    lines.emplace_back();
    lines.emplace_back(kMoreKeys);
    ShowTextWindow(desktop, "Hilfe", std::move(lines));
}
