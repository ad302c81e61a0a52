// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

// Hands all of bytes to write, again after an interrupted or partial write.
// write(data, size, done) is a call like ::write that may take less than it
// is given; done is how much went before, for writes at an offset. A write
// that takes nothing counts as a full device (ENOSPC). False on any error,
// errno telling which. Async-signal-safe when write is.
template <typename TWrite>
bool WriteAllWith(std::string_view bytes, TWrite&& write) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(bytes.data() + done, bytes.size() - done, done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// All of bytes to fd with ::write.
bool WriteAll(int fd, std::string_view bytes);
