// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <string>

// Writers of one file exclude each other: every save (the editor's, `zux set`,
// `zux new`) holds a write lock (fcntl(2), open file description) on the file
// itself over its whole read-check-write. A write lock needs the file open
// for writing, so only a user who may write the file can hold it; a reader's
// flock(1) on the file or its directory is no lock of this kind. Readers take
// no lock: the rename shows them the old file or the new one, whole.
//
// A save that renames a new file over the old one leaves the lock on the old
// inode: whoever waited for it finds that the path names another file now
// and locks that one. Where there is no file yet there is nothing to lock; the
// save then creates the file only if it is still not there, so of two
// writers that both found no file the second is told that one has appeared.
//
// A second writer waits up to the given time for the first to finish, then
// gives up with the reason; once it has the lock it reads what the first
// one wrote.
inline constexpr std::chrono::milliseconds kSaveLockWait{5000};

// Told while a writer waits for the lock, about ten times a second, so that
// a screen can go on drawing (its clock, a line saying what it waits for).
class TLockWaiter {
  public:
    virtual ~TLockWaiter() = default;
    // `file`: the file waited for, as the user named it.
    virtual void Waiting(const std::string& file) = 0;
};

class TSaveLock {
  public:
    // Locks the file `path` ends at (final links followed). A file that does
    // not exist, is no regular file or that this user may not open for
    // writing, or a file system without locks, leaves nothing to lock: Held()
    // is false but Ok() true, and the save finds out.
    explicit TSaveLock(const std::string& path, std::chrono::milliseconds wait = kSaveLockWait,
                       TLockWaiter* waiter = nullptr);
    ~TSaveLock();
    TSaveLock(const TSaveLock&) = delete;
    TSaveLock& operator=(const TSaveLock&) = delete;

    bool Ok() const { return Error == 0; }
    bool Held() const { return fd_ >= 0; }
    // There was no file to lock: a save may only create one, not replace one
    // that appeared meanwhile.
    bool FoundNoFile() const { return foundNoFile_; }
    // The file the lock is for: the path with its final links followed.
    const std::string& Target() const { return target_; }
    // Gives the lock up early (before a question to the user, say).
    void Release();

    // EWOULDBLOCK when the wait ran out, 0 otherwise.
    int Error = 0;
    std::string Reason;  // German, for the box or stderr

  private:
    std::string target_;
    int fd_ = -1;
    bool foundNoFile_ = false;
};
