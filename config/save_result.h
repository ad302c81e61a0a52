// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "config/file_snapshot.h"

enum class TSaveOutcome {
    Written,        // the new content is in place
    Unchanged,      // the file held these bytes already: nothing was touched
    ChangedOnDisk,  // the file is no longer what the caller last saw: nothing
                    // was written, Found holds what is there now
    Failed,         // nothing was replaced; Reason says why
};

// What a save did, for the screen, the shell and the command line alike.
struct TSaveResult {
    TSaveOutcome Outcome = TSaveOutcome::Failed;
    // The path as the user gave it, the file actually written (a link's
    // target), and where the previous content was kept ("" when there was no
    // previous file or nothing was written).
    std::string Path;
    std::string WrittenPath;
    std::string BackupPath;
    // Why the save failed, a German sentence; errno of the failing call or 0.
    std::string Reason;
    int Error = 0;
    // A good save that could not remove the journal of its rewrite in place
    // (a warning: the file is whole, the next save removes it): the
    // journal's path and why.
    std::string JournalLeft;
    std::string JournalReason;
    // Written or Unchanged: the file as the save left it, for the next check.
    // ChangedOnDisk: the file found instead of the expected one.
    TFileSnapshot Left;
    TFileSnapshot Found;

    // The content is on disk (written now or there already).
    explicit operator bool() const {
        return Outcome == TSaveOutcome::Written || Outcome == TSaveOutcome::Unchanged;
    }
};
