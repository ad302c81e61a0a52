#pragma once

#include "config/ini_layout.h"
#include "tui/core/group.h"

// F2 in an option dialog: the explanation the INI file itself gives for the
// option, in a window of its own on top. Esc closes it.
void ShowOptionHelp(TGroup& desktop, const TIniLine* line);

// The file line that an option dialog's cluster item stands for: its yes/no
// line, or the screen-mode line for the radio buttons; nullptr for none.
const TIniLine* OptionLineOf(TWordField word, bool radioButtons, int item);
