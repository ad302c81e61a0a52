// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "config/ini_io.h"
#include "config/settings.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/locked_save.h"
#include "tests/support/option_words.h"

// The record with every field set to a value of its own, neither cleared nor
// default, so that a value read from the wrong field or in the wrong order,
// or one that is lost on the way, shows.
inline TSettings DistinctRecord() {
    TSettings s;
    s.IniPath = "/home/anna/Zentrova.ini";
    // The words in rows of nine, in record order: 0x0101 to 0x0109, 0x0201
    // to 0x0209 (the hardware words), then 0x0301 on.
    const auto words = OptionWords(s);
    for (size_t i = 0; i < words.size(); ++i)
        *words[i] = static_cast<uint16_t>(0x0100 * (i / 9 + 1) + i % 9 + 1);
    s.ScreenModeLimit = 2;
    s.ComXAddr = "03F8";
    s.LptXAddr = "0378";
    for (size_t n = 1; n <= kFileNameCount; ++n) s.ExtraFileNames[n - 1] = "F" + std::to_string(n);
    s.CustomDump = "C000,0000-7FFF";
    s.ComXAddrKept = "02E8";
    s.LptXAddrKept = "0278";
    s.CustomDumpKept = "D000,0000-0100";
    return s;
}

// The record after "Datei erstellen": the defaults, IniPath at iniPath.
inline TSettings DefaultRecord(const std::string& iniPath = {}) {
    TSettings s;
    SetDefaults(s);
    s.IniPath = iniPath;
    return s;
}

// Writes the file the program's own writer makes of s to path (s's IniPath
// is replaced by path); false when the save failed.
inline bool WriteRecord(TSettings s, const std::string& path) {
    s.IniPath = path;
    TFakeIniUi ui;
    return static_cast<bool>(SaveLocked(ui, s));
}
