// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "config/ini_layout.h"

// The number (from 1) of the line that a file written by the writer holds
// for a key (code page 437, as written: "Dump angepasst."), so that a test
// names a line by its key and not by a number that moves with the layout.
inline size_t KeyLineNumber(std::string_view keyCp437) {
    const auto layout = IniLayout();
    for (size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].Text.AsWritten() == keyCp437 && layout[i].Kind != TLineKind::Comment) {
            return i + 1;
        }
    }
    return 0;
}

inline std::string KeyLineText(std::string_view keyCp437) {
    return std::to_string(KeyLineNumber(keyCp437));
}
