// SPDX-License-Identifier: MIT
#include "os/read_all.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace {

constexpr size_t kPiece = 64 * 1024;
constexpr size_t kHugePage = 2 * 1024 * 1024;

// A big file's buffer in pages of 2 MB where the system hands them out on
// request: a thousand page faults fewer per 4 MB read. Only advice; where
// it is not taken, nothing changes.
void AskForHugePages(char* from, size_t size) {
    const auto begin = (reinterpret_cast<uintptr_t>(from) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<uintptr_t>(from) + size) & ~(kHugePage - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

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
    if (room >= kHugePage * 2) {
        bytes.reserve(have + room);
        AskForHugePages(bytes.data() + have, room);
    }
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
