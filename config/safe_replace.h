// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "config/file_snapshot.h"
#include "config/save_lock.h"
#include "config/save_result.h"
#include "os/file_system.h"

// Puts `content` into the file at `path` so that the previous file survives
// every failure and is kept as the backup beside it (BackupName):
// - the same bytes already there: nothing is written at all;
// - otherwise the new bytes go to a new file in the same directory and are
//   flushed; the old file, flushed too, becomes the backup under a second
//   name (a hard link; a flushed copy where the file system has none), and
//   only then is the new file renamed over the old one, so the INI file is
//   never missing. The old file's mode, ACL and extended attributes (and,
//   where allowed, owner) carry over, a copied backup gets them too
//   (owner-only when its ACL cannot follow); a new file gets 0666 less the
//   umask and no backup;
// - where a rename would cost the file its other hard links, its owner, its
//   group or an attribute that cannot be copied, the backup (a copy) is made
//   first and the file is then rewritten in place with every signal held
//   back; a failed rewrite puts the old bytes back.
// With `expected`, a file that is no longer that one (other bytes, another
// inode, gone, or there when it was not) is left alone: ChangedOnDisk, and
// Found says what is there. The caller holds `lock` for the file from before
// it read what it bases the content on. Going past the file-size limit is a
// failure with its reason, not SIGXFSZ; temporary files that an earlier
// killed save left are removed.
// A symbolic link stays and the file it points to is replaced, its backup
// beside it; a link planted by another user in a shared sticky directory is
// not followed (TLinkCheck). On failure the old file is as it was, no
// temporary file is left, and the result says why.
TSaveResult ReplaceFileSafely(const TSaveLock& lock, const std::string& path,
                              std::string_view content, TFileSystem& fs,
                              const TFileSnapshot* expected = nullptr);
