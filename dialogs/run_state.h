// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/ini_check.h"
#include "config/settings.h"
#include "dialogs/toggle_flags.h"

class TOptionIndex;

// What the option dialogs edit during one run of the program: the INI file's
// record and the toggle flags, which live only as long as the run. The
// application owns one and hands it to every dialog it opens.
struct TRunState {
    TSettings Record;
    TToggleFlags Toggles{};
    // The record as the file held it when it was loaded or last saved, what
    // "Änderungen" compares with; empty while the file at Record.IniPath has
    // been neither read nor written in this run (defaults just set).
    std::optional<TSettings> Saved;
    // What zux check finds in that file: the lines that were not read as
    // written. Asked for only when shown, as the check reads the whole file.
    std::function<std::vector<TIniFinding>()> FileFindings;
    // Every option with the dialogs on the way to it, for the search; set by
    // the application, which knows the menus the dialogs hang from. Built on
    // the first search: walking every dialog's table at start would page in
    // code and heap that a run without a search never needs.
    std::function<const TOptionIndex&()> Options;
};
