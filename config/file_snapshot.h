// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <string>

// A file as a writer last saw it: which inode the path named and the bytes
// it held, or that there was no file. The editor keeps one from loading (and
// from each save) so that a save can tell whether someone else has written
// the file since.
struct TFileSnapshot {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    std::string Bytes;

    bool operator==(const TFileSnapshot&) const = default;
};

// The file the path names now (final links followed), read whole; a file that
// is not there, not a regular file or not readable counts as absent.
TFileSnapshot SnapshotOf(const std::string& path);
