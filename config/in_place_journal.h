// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "os/file_system.h"

// A rewrite in place that makes the file shorter has one moment, between
// writing the new bytes and cutting off the old tail, when the file holds
// neither version. Every signal that can be held back is held back then, but
// SIGKILL or a power cut can still end the save there. So such a rewrite first
// leaves a journal beside the file (".NAME.in-place": the old bytes and the
// new content's size and checksum), flushed, and removes it once the file is
// whole again. The next save of the file, under the writers' lock, mends what
// a killed one left: a torn file gets its old bytes back.

// The journal's name for a file called `base`.
std::string JournalName(const std::string& base);

// Writes the journal for a rewrite from `old` to `content`; false with errno
// when it cannot be made (the rewrite must not start then).
bool BeginInPlaceRewrite(TFileSystem& fs, const std::string& directory, const std::string& base,
                         std::string_view old, std::string_view content);
// The rewrite is over and the file whole, the new version or the old one.
void EndInPlaceRewrite(TFileSystem& fs, const std::string& directory, const std::string& base);

// With the lock held, before the file is read: a journal of this user that
// an interrupted rewrite left puts the old bytes back where the file is torn
// (the new bytes followed by the old tail), and goes. A file that is whole,
// or that someone has written since, is left as it is.
void MendInterruptedRewrite(TFileSystem& fs, const std::string& directory, const std::string& base,
                            const std::string& target);
