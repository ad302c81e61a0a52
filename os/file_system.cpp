// SPDX-License-Identifier: MIT
#include "os/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "os/write_all.h"

// Passes file operations to the system, mostly one call each with its result and errno unchanged.
// ReadLink, RenameNoReplace and CopyAttributes need several calls, to cope with unknown sizes or
// with file systems that lack a feature. WriteAll and WriteAllAt go through the virtual Write and
// WriteAt, so an override sees each piece.
int TFileSystem::Lstat(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info);
}

int TFileSystem::Stat(const std::string& path, struct stat& info) {
    return ::stat(path.c_str(), &info);
}

int TFileSystem::Fstat(int fd, struct stat& info) {
    return ::fstat(fd, &info);
}

std::optional<std::string> TFileSystem::ReadLink(const std::string& path) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) {
            return std::nullopt;
        }
        // readlink cuts a long target without an error, so only a result shorter than the buffer
        // is known to be whole: 255 bytes fit in 256, while 256 bytes lead to another try with
        // 512.
        if (static_cast<size_t>(n) < buffer.size()) {
            return std::string(buffer.data(), static_cast<size_t>(n));
        }
        buffer.resize(buffer.size() * 2);  // possibly cut: try again with more room
    }
}

int TFileSystem::CheckWritable(const std::string& path) {
    // AT_EACCESS asks for the effective user and group, the ones a later open is judged by; plain
    // access would take the real ones.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS);
}

int TFileSystem::CreateExclusive(const std::string& path, mode_t mode) {
    // The umask still takes bits away from mode; a caller that needs exact permissions sets them
    // with Fchmod.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
}

int TFileSystem::OpenForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int TFileSystem::OpenForWriting(const std::string& path) {
    // With O_NONBLOCK, opening a FIFO that has no reader fails with ENXIO instead of waiting.
    return ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

ssize_t TFileSystem::Read(int fd, char* data, size_t size) {
    return ::read(fd, data, size);
}

ssize_t TFileSystem::WriteAt(int fd, const char* data, size_t size, off_t offset) {
    // pwrite leaves the descriptor's own offset where it was.
    return ::pwrite(fd, data, size, offset);
}

int TFileSystem::Truncate(int fd, off_t size) {
    return ::ftruncate(fd, size);
}

ssize_t TFileSystem::Write(int fd, const char* data, size_t size) {
    return ::write(fd, data, size);
}

int TFileSystem::Fsync(int fd) {
    return ::fsync(fd);
}

int TFileSystem::FlushData(int fd) {
    return ::fdatasync(fd);
}

int TFileSystem::Close(int fd) {
    return ::close(fd);
}

int TFileSystem::Fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int TFileSystem::Fchown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

int TFileSystem::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

int TFileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
    // First choice, because the system tests for `to` and renames in one step.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // These two mean that the flag or the call is not supported here; any other error, EEXIST
    // among them, is the real answer.
    if (errno != EINVAL && errno != ENOSYS) {
        return -1;
    }
    // link fails with EEXIST by itself when `to` is taken, so this way needs no separate look
    // either. For a moment the file has both names.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) {
        return -1;
    }
    struct stat there {};
    // lstat, so that a dangling link at `to` counts as existing too.
    if (::lstat(to.c_str(), &there) == 0) {
        // The lstat succeeded and set no error, so the promised one is set by hand.
        errno = EEXIST;
        return -1;
    }
    return Rename(from, to);
}

int TFileSystem::Unlink(const std::string& path) {
    return ::unlink(path.c_str());
}

int TFileSystem::Link(const std::string& from, const std::string& to) {
    return ::link(from.c_str(), to.c_str());
}

void TFileSystem::SyncDirectory(const std::string& directory) {
    // A new name is stored in the directory, so flushing the file alone would not cover it.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

int TFileSystem::CopyAttributes(const std::string& from, int toFd) {
    std::vector<char> names;
    for (;;) {
        const ssize_t size = ::llistxattr(from.c_str(), nullptr, 0);
        if (size < 0) {
            return errno == ENOTSUP ? 0 : -1;
        }
        if (size == 0) {
            return 0;  // the usual case: no attribute, no ACL
        }
        names.resize(static_cast<size_t>(size));
        const ssize_t got = ::llistxattr(from.c_str(), names.data(), names.size());
        if (got >= 0) {
            // The list may have shrunk since its size was asked; the cut keeps stale bytes from
            // being read as names.
            names.resize(static_cast<size_t>(got));
            break;
        }
        if (errno != ERANGE) {
            return -1;  // ERANGE: one was added meanwhile, ask again
        }
    }
    std::vector<char> value;
    for (size_t at = 0; at < names.size();) {
        const char* name = names.data() + at;
        // Names lie end to end, each closed by a zero byte: after "user.a" at 0 the next one
        // starts at 7.
        at += std::char_traits<char>::length(name) + 1;
        ssize_t size = ::lgetxattr(from.c_str(), name, nullptr, 0);
        if (size >= 0) {
            value.resize(static_cast<size_t>(size));
            size = ::lgetxattr(from.c_str(), name, value.data(), value.size());
        }
        // An attribute that vanished or grew between the two calls ends the copy; those already
        // set stay on the target.
        if (size < 0) {
            return -1;
        }
        if (::fsetxattr(toFd, name, value.data(), static_cast<size_t>(size), 0) != 0) {
            return -1;
        }
    }
    return 0;
}

bool WriteAll(TFileSystem& fs, int fd, std::string_view content) {
    // The count of bytes done is not needed here, since each write moves the descriptor's offset
    // on.
    return WriteAllWith(content, [&fs, fd](const char* data, size_t size, size_t) {
        return fs.Write(fd, data, size);
    });
}

// The bytes done so far are the offset of the next piece: after 4096 bytes it goes to 4096.
// Nothing is cut off, so the tail of a longer old file stays until Truncate.
bool WriteAllAt(TFileSystem& fs, int fd, std::string_view content) {
    return WriteAllWith(content, [&fs, fd](const char* data, size_t size, size_t done) {
        return fs.WriteAt(fd, data, size, static_cast<off_t>(done));
    });
}
