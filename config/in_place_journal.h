// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "os/file_system.h"

// A rewrite in place that makes the file shorter has one moment, between
// writing the new bytes and cutting off the old tail, when the file holds
// neither version. Every signal that can be held back is held back then, but
// SIGKILL or a power cut can still end the save there. So such a rewrite first
// leaves a journal beside the file (the new bytes and the old ones, for this
// one inode), flushed, and removes it once the file is whole again. The next writer, under the
// writers' lock and before it reads the file, mends what a killed one left: a torn file gets its
// old bytes back.
//
// The journal's name holds the file's name (its first 200 bytes) and inode
// number, so two files never share one: ".NAME.INODE.in-place". Where another
// file has that name already, the rewrite takes a name of its own
// (".NAME.INODE.RANDOM.in-place"); the mend looks at every name of the
// pattern. A journal is acted on only when the open file is a regular one of
// this user, with no other link and no rights for anyone else, for this
// inode, and of the size the torn file needs; the rest is left alone.

// The journal's usual name for the file `base` with inode `inode`.
std::string JournalName(const std::string& base, ino_t inode);

// Writes the journal for a rewrite of the file `file` (at directory + base)
// from `old` to `content`: its path, or nothing with errno when it cannot be
// made (the rewrite must not start then).
std::optional<std::string> BeginInPlaceRewrite(TFileSystem& fs, const std::string& directory,
                                               const std::string& base, const struct stat& file,
                                               std::string_view old, std::string_view content);
// The rewrite is over and the file whole, the new version or the old one:
// the journal goes. False with errno when it could not be removed.
bool EndInPlaceRewrite(TFileSystem& fs, const std::string& journal);

// What the mend found.
struct TMendReport {
    enum class TOutcome {
        Whole,   // nothing to mend
        Mended,  // a torn file has its old bytes back
        Failed,  // a torn file could not be mended: it must not be saved over
    };
    TOutcome Outcome = TOutcome::Whole;
    std::string Journal;  // the journal that told of the torn file
    std::string Reason;   // Failed: why, German

    bool Mended() const { return Outcome == TOutcome::Mended; }
};

// The step every writer takes with the lock held, before it reads the file
// at `target` (final links followed): a journal of this user for that file
// that an interrupted rewrite left puts the old bytes back where the file is
// torn (as long as the old file, each byte the old or the new one), and goes. A file that is
// whole, or that someone has written since, is left as it is and its journal
// removed.
TMendReport MendTornFile(TFileSystem& fs, const std::string& target);
