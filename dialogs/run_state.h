// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "config/file_snapshot.h"
#include "config/settings.h"
#include "dialogs/option_index_owner.h"
#include "dialogs/toggle_flags.h"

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
    // What that file held then, byte for byte (whatever is at the path when
    // Saved is empty): the check and the lines a save rewrites are read from
    // it only when shown.
    std::optional<TFileSnapshot> OnDisk;
    // A save of Saved writes other bytes than OnDisk holds: lines that were
    // not read as written.
    bool OnDiskRewritten = false;
    // Every option with the dialogs on the way to it, for the search and the
    // list of changes; the application gives it the menus the dialogs hang
    // from.
    TOptionIndexOwner Options;
};
