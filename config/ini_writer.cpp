// SPDX-License-Identifier: MIT
#include "config/ini_writer.h"

#include "config/ini_format.h"
#include "config/ini_messages.h"
#include "config/safe_replace.h"

// Saves the settings by formatting them as INI text, handing that to the safe replacement, and
// reporting a failed outcome to the user before the result goes back to the caller.
void TIniUserInterface::ShowSaveError(const TSaveResult& failed) {
    // The file the user knows, not the temporary one that failed.
    ShowFileError(std::string(kCreateErrorMessage) + "\n", failed.Path, "\n" + failed.Reason);
}

TSaveResult WriteIniFileUsing(const TSaveLock& lock, TIniUserInterface& ui, const TSettings& s,
                              TFileSystem& fs, const TFileSnapshot* expected) {
    TSaveResult result = ReplaceFileSafely(lock, s.IniPath, FormatIniFile(s), fs, expected);
    // Unchanged and ChangedOnDisk are not shown here; the caller learns of them only from the
    // returned result.
    if (result.Outcome == TSaveOutcome::Failed) {
        ui.ShowSaveError(result);
    }
    return result;
}

TSaveResult WriteIniFileLocked(const TSaveLock& lock, TIniUserInterface& ui, const TSettings& s,
                               const TFileSnapshot* expected) {
    TFileSystem fs;
    return WriteIniFileUsing(lock, ui, s, fs, expected);
}
