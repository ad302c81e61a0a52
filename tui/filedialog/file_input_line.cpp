// SPDX-License-Identifier: MIT
#include "tui/filedialog/file_input_line.h"

// Sets up a UTF-8 input line that can also take its text from a list entry, but only while it
// lacks the focus, so typing is not overwritten.
TFileInputLine::TFileInputLine(const TRect& bounds, size_t maxChars)
    : TInputLine(bounds, maxChars, TTextKind::Utf8) {}

void TFileInputLine::ShowEntry(const TFileEntry& entry, std::string_view wildcard) {
    if (GetState(sfFocused))
        return;
    std::string text = entry.Name;
    if (entry.IsDirectory) {
        text.push_back('/');
        text.append(wildcard);
    }
    SetText(std::move(text));
    DrawView();
}
