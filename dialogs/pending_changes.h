// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/settings.h"
#include "config/value_codec.h"
#include "dialogs/run_state.h"
#include "tui/core/group.h"

// What a save would change, as "Änderungen" (F4) lists it and the terminal
// title marks it.

// HasEdits: whether the record differs from the file as loaded or last saved
// in a value the file holds, or there is no such file yet. HasUnsavedChanges:
// whether a save of the record would write other bytes than the file holds:
// it differs from the file as loaded or last saved in a value the file
// holds, the file has lines that were not read as written, or there is no
// such file yet. Inline, as the title asks it from the start on, and the rest
// of this unit is needed only when the changes are shown.
inline bool HasEdits(const TRunState& state, const TSettings& record) {
    return !state.Saved || !SameFileValues(*state.Saved, record);
}
inline bool HasUnsavedChanges(const TRunState& state, const TSettings& record) {
    return state.OnDiskRewritten || HasEdits(state, record);
}

// The file was read or saved: what it held, and the record it was read into
// or saved from (none: defaults were set, which counts as an edit).
void SettleFile(TRunState& state, TFileSnapshot onDisk, std::optional<TSettings> saved);

// "Label: alt -> neu (Dialog)" for every option whose value in `closed` (the
// record as the closed dialogs left it) differs from the file as loaded or
// last saved (after the defaults were set, from the file at the path, when
// there is one; else the file is named as still to be saved), in file order;
// then those that `shown` (what the open dialogs hold) changes further,
// marked as waiting for their dialog's OK, an address as typed with what
// that OK sets when it refuses it; then the lines a save rewrites because
// they were not read as written; or "Keine Änderungen." when a save writes
// nothing new; then what the check finds in the file.
std::vector<std::string> ChangeLines(const TRunState& state, const TSettings& closed,
                                     const TSettings& shown);

// F4: the lines above in a window on top; Esc closes it.
void ShowChanges(TGroup& desktop, const TRunState& state, const TSettings& closed,
                 const TSettings& shown);
