// SPDX-License-Identifier: MIT
#include "os/write_all.h"

#include <unistd.h>

// Runs WriteAllWith over ::write; done is ignored, as ::write continues where fd stands.
bool WriteAll(int fd, std::string_view bytes) {
    return WriteAllWith(
        bytes, [fd](const char* data, size_t size, size_t) { return ::write(fd, data, size); });
}
