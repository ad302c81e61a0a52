#pragma once

#include <string>
#include <string_view>

#include "config/file_system.h"

// Puts `content` into the file at `path` so that the previous file survives
// every failure: the bytes go to a new file in the same directory, are flushed
// to disk and only then renamed over the old one. The old file's permission
// bits (and, where allowed, its owner) carry over; a new file gets 0666 less
// the umask. A symbolic link stays and the file it points to is replaced.
// On failure nothing is left behind and the old file is as it was.
bool ReplaceFileSafely(const std::string& path, std::string_view content, TFileSystem& fs);
