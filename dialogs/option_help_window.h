// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "config/ini_layout.h"
#include "dialogs/dialog_table.h"
#include "tui/core/group.h"

// The last line of every help window: the keys that work in the dialog
// behind it (Ctrl+S waits until the dialogs are closed).
inline constexpr std::string_view kMoreKeys = "F3 Option suchen   F4 Änderungen";

// F2 in an option dialog: the option's key as the file spells it and the
// explanation the INI file itself gives for it, in a window of its own on
// top, ending with the keys that reach every option. Esc closes it.
void ShowOptionHelp(TGroup& desktop, const TIniLine* line);

// The file line that item `item` of a dialog's table row stands for: a check
// box's yes/no line, the screen-mode line for the radio buttons, an input
// line's text line; nullptr for none (labels, buttons, frames).
const TIniLine* OptionLineOf(const TControlRow& row, int item);
