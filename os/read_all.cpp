// SPDX-License-Identifier: MIT
#include "os/read_all.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

constexpr size_t kPiece = 64 * 1024;

// What is left of a regular file from fd's position, 0 when not known.
size_t BytesLeft(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
        return 0;
    }
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    return at < 0 || at >= info.st_size ? 0 : static_cast<size_t>(info.st_size - at);
}

}  // namespace

TReadAll ReadAll(int fd, std::string& bytes, size_t limit) {
    const size_t start = bytes.size();
    size_t have = start;
    // One byte more than the file holds, so that its end shows in the
    // first read that comes back short.
    const size_t left = BytesLeft(fd);
    size_t room = left > 0 ? std::min(left, limit) + 1 : kPiece;
    TReadAll result = TReadAll::Done;
    for (;;) {
        if (have == bytes.size()) {
            // The string grows its capacity by doubling: a file that grows
            // meanwhile, or a pipe, costs no copy per piece.
            bytes.resize(have + room);
            room = kPiece;
        }
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            result = TReadAll::Failed;
            break;
        }
        if (n == 0) {
            break;
        }
        have += static_cast<size_t>(n);
        if (have - start > limit) {
            have = start + limit;
            result = TReadAll::TooLarge;
            break;
        }
    }
    const int error = errno;
    bytes.resize(have);
    errno = error;
    return result;
}
