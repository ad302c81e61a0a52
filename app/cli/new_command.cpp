// SPDX-License-Identifier: MIT
#include <sys/stat.h>

#include "app/cli/save_messages.h"
#include "app/cli/subcommands.h"
#include "config/in_place_journal.h"
#include "config/ini_io.h"
#include "config/ini_location.h"

int RunNew(const TCliRequest& request, TCliStreams& io) {
    // As "Datei erstellen": a case variant already there is the file to
    // replace, not a reason for a second one.
    const std::string path = request.FileGiven ? request.File : DefaultIniEntry();
    TSettings s;
    ClearSettings(s);
    SetDefaults(s);
    s.IniPath = path;
    TSaveMessages messages(io);
    // The check and the write under one lock: a file that another `new`
    // writes meanwhile is not replaced without --force. Where there was no
    // file to lock and one appeared, --force locks that one and goes on.
    for (;;) {
        const TSaveLock lock(path);
        if (!lock.Ok()) {
            io.Err << "zux new: " << path << ": " << lock.Reason << '\n';
            return 1;
        }
        struct stat info {};
        if (!request.Force && ::lstat(path.c_str(), &info) == 0) {
            io.Err << "zux new: " << path << " existiert bereits (überschreiben mit --force)\n";
            return 1;
        }
        TFileSystem fs;
        if (!messages.TellMend(path, MendTornFile(fs, lock.Target()))) {
            return 1;
        }
        const TSaveResult saved = WriteIniFileLocked(lock, messages, s);
        if (saved.Outcome == TSaveOutcome::ChangedOnDisk) {
            continue;
        }
        if (!saved) {
            return 1;
        }
        return messages.TellJournalLeft(saved) ? kExitJournalLeft : 0;
    }
}
