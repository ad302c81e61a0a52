// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "config/ini_format.h"
#include "config/settings.h"

// Files for the command-line tests, made with the writer.

inline std::string DefaultBytes() {
    TSettings s;
    ClearSettings(s);
    SetDefaults(s);
    return FormatIniFile(s);
}

// The file with one key line's value replaced (CP437 key as written).
inline std::string WithLine(std::string bytes, const std::string& keyCp437,
                            const std::string& value) {
    const size_t at = bytes.find("\r\n" + keyCp437 + "=");
    EXPECT_NE(at, std::string::npos) << keyCp437;
    const size_t from = at + 2 + keyCp437.size() + 1;
    bytes.replace(from, bytes.find("\r\n", from) - from, value);
    return bytes;
}
