// SPDX-License-Identifier: MIT
#include "config/file_snapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "os/read_all.h"

// Takes type, inode and bytes from one open descriptor, so they describe the same file even if the
// path is replaced meanwhile.
TFileSnapshot SnapshotOf(const std::string& path) {
    TFileSnapshot snapshot;
    if (path.empty() || path.find('\0') != std::string::npos) {
        return snapshot;
    }
    // Without O_NONBLOCK, opening a FIFO with no writer would wait before fstat could reject it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return snapshot;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string bytes;
        if (ReadAll(fd, bytes) == TReadAll::Done) {
            snapshot = {true, info.st_dev, info.st_ino, std::move(bytes)};
        }
    }
    ::close(fd);
    return snapshot;
}
