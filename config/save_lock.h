// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <string>

// Writers of one file exclude each other: every save (the editor's, `zux set`,
// `zux new`) holds an exclusive flock(2) on the directory that holds the file
// over its whole read-check-write. The directory stays the same when the new
// file is renamed over the old one, and no lock file is left in it. Readers
// take no lock: the rename shows them the old file or the new one, whole.
//
// A second writer waits up to the given time for the first to finish, then
// gives up with the reason; once it has the lock it reads what the first
// one wrote.
inline constexpr std::chrono::milliseconds kSaveLockWait{5000};

class TSaveLock {
  public:
    // Locks the directory of the file `path` ends at (final links followed;
    // in a directory that may be written but not read, the file itself),
    // then mends a rewrite in place that a SIGKILL cut short
    // (MendInterruptedRewrite), so that the holder reads a whole file.
    // A directory that does not exist, or a file system without flock, leaves
    // nothing to lock: Held() is false but Ok() true, and the save finds out.
    explicit TSaveLock(const std::string& path, std::chrono::milliseconds wait = kSaveLockWait);
    ~TSaveLock();
    TSaveLock(const TSaveLock&) = delete;
    TSaveLock& operator=(const TSaveLock&) = delete;

    bool Ok() const { return Error == 0; }
    bool Held() const { return fd_ >= 0; }
    // Gives the lock up early (before a question to the user, say).
    void Release();

    // EWOULDBLOCK when the wait ran out, errno of a failed open otherwise.
    int Error = 0;
    std::string Reason;  // German, for the box or stderr
    std::string Directory;

  private:
    int fd_ = -1;
};
