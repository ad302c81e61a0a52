// SPDX-License-Identifier: MIT
#pragma once

#include "config/in_place_journal.h"
#include "config/ini_io.h"
#include "config/ini_writer.h"
#include "config/save_lock.h"

// A save as every writer makes one: the writers' lock, the mend of a torn
// file under it, then the locked writer; with `fs`, the file operations of
// the mend and the write are those given.
inline TSaveResult SaveLockedUsing(TIniUserInterface& ui, const TSettings& s, TFileSystem& fs,
                                   const TFileSnapshot* expected = nullptr) {
    const TSaveLock lock(s.IniPath);
    if (lock.Ok()) {
        MendTornFile(fs, lock.Target());
    }
    return WriteIniFileUsing(lock, ui, s, fs, expected);
}

inline TSaveResult SaveLocked(TIniUserInterface& ui, const TSettings& s) {
    TFileSystem fs;
    return SaveLockedUsing(ui, s, fs);
}
