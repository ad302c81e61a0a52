#pragma once

#include <vector>

#include "tui/menu.h"
#include "tui/status_line.h"

// The contents of the application's menu bar and status line.
std::vector<TMenuItem> ConfigMenus();
std::vector<TStatusDef> ConfigStatusDefs();
