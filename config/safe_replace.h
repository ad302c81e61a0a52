#pragma once

#include <string>
#include <string_view>

#include "os/file_system.h"
#include "config/save_result.h"

// Puts `content` into the file at `path` so that the previous file survives
// every failure and is kept as the backup beside it (BackupName):
// - the same bytes already there: nothing is written at all;
// - otherwise the new bytes go to a new file in the same directory and are
//   flushed; the old content is copied to the backup, flushed, and only then
//   is the new file renamed over the old one, so the INI file is never
//   missing. The old file's mode (and, where allowed, owner) carry over; a
//   new file gets 0666 less the umask and no backup;
// - where a rename would cost the file its other hard links, its owner or
//   its group, the backup is made first and the file is then rewritten in
//   place; a failed rewrite puts the old bytes back.
// A symbolic link stays and the file it points to is replaced, its backup
// beside it; a link planted by another user in a shared sticky directory is
// not followed (TLinkCheck). On failure the old file is as it was, no
// temporary file is left, and the result says why.
TSaveResult ReplaceFileSafely(const std::string& path, std::string_view content, TFileSystem& fs);
