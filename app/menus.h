// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "tui/controls/menu.h"
#include "tui/controls/status_line.h"

// The contents of the application's menu bar and status line.
std::vector<TMenuItem> ConfigMenus();
std::vector<TStatusDef> ConfigStatusDefs();
