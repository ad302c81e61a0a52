// SPDX-License-Identifier: MIT
#include "dialogs/toggle_flags.h"

#include <cstdio>
#include <cstdlib>

bool& ToggleFlag(TToggleFlags& flags, const TOptionDialogDef& def) {
    for (size_t i = 0; i < kOptionDialogCount; ++i)
        if (&kOptionDialogs[i]() == &def)
            return flags[i];
    // Only a definition that bypassed NewOptionDialog gets here.
    std::fputs("zux: option dialog missing from kOptionDialogs\n", stderr);
    std::abort();
}
