// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

// The few file operations a save needs, as a seam: the default methods call
// the OS; tests override single ones to make a write, a flush or the rename
// fail the way a full disk or a vanished directory would. Each returns 0 (or a
// descriptor / byte count) on success and -1 with errno set on failure.
class TFileSystem {
  public:
    virtual ~TFileSystem() = default;

    virtual int Lstat(const std::string& path, struct stat& info);
    virtual int Stat(const std::string& path, struct stat& info);
    virtual int Fstat(int fd, struct stat& info);
    virtual std::optional<std::string> ReadLink(const std::string& path);
    virtual int CheckWritable(const std::string& path);
    // Creates a file that did not exist (O_EXCL), open for writing.
    virtual int CreateExclusive(const std::string& path, mode_t mode);
    // Opens an existing file without following a final link and without
    // waiting on a FIFO: for reading the old content, or for writing it anew
    // in place (neither truncates).
    virtual int OpenForReading(const std::string& path);
    virtual int OpenForWriting(const std::string& path);
    virtual ssize_t Read(int fd, char* data, size_t size);
    virtual ssize_t Write(int fd, const char* data, size_t size);
    virtual ssize_t WriteAt(int fd, const char* data, size_t size, off_t offset);
    virtual int Truncate(int fd, off_t size);
    virtual int Fsync(int fd);
    // The file's bytes (and what it takes to read them back) on disk, not
    // necessarily its times: fdatasync.
    virtual int FlushData(int fd);
    virtual int Close(int fd);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Fchown(int fd, uid_t owner, gid_t group);
    virtual int Rename(const std::string& from, const std::string& to);
    // The same only while `to` does not exist: EEXIST otherwise. Where the
    // file system can do neither renameat2's RENAME_NOREPLACE nor hard
    // links, a look just before the rename.
    virtual int RenameNoReplace(const std::string& from, const std::string& to);
    virtual int Unlink(const std::string& path);
    // A second name for the file at `from` (not following a final link).
    virtual int Link(const std::string& from, const std::string& to);
    // Gives the file opened as toFd every extended attribute of the file at
    // `from` (its ACL, system.posix_acl_access, and the user.* ones among
    // them); a file system without attributes has nothing to copy.
    virtual int CopyAttributes(const std::string& from, int toFd);
    // Makes a rename in the directory durable; failures are not fatal.
    virtual void SyncDirectory(const std::string& directory);
};

// All of content to fd through fs, after interrupted and partial writes; at
// the descriptor's offset, or from offset 0 on with WriteAllAt.
bool WriteAll(TFileSystem& fs, int fd, std::string_view content);
bool WriteAllAt(TFileSystem& fs, int fd, std::string_view content);
