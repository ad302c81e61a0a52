// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "dialogs/option_index.h"

// The menu items that run the dialogs holding the options, named as the
// menu shows them: where the path of every option found by the search
// starts.
std::vector<TOptionRoot> OptionRoots();
