// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "tui/core/group.h"

// A window of lines to read on top of everything, as large as its text and
// never larger than the desktop (the text scrolls); Esc closes it.
void ShowTextWindow(TGroup& desktop, std::string title, std::vector<std::string> lines);
