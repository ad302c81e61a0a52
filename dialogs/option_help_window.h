// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "config/ini_layout.h"
#include "tui/core/group.h"

// The last line of every help window.
inline constexpr std::string_view kMoreKeys = "F3 Option suchen   F4 Änderungen   Ctrl+S Speichern";

// F2 in an option dialog: the explanation the INI file itself gives for the
// option, in a window of its own on top, ending with the keys that reach
// every option. Esc closes it.
void ShowOptionHelp(TGroup& desktop, const TIniLine* line);

// The file line that an option dialog's cluster item stands for: its yes/no
// line, or the screen-mode line for the radio buttons; nullptr for none.
const TIniLine* OptionLineOf(TWordField word, bool radioButtons, int item);
