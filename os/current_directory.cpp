// SPDX-License-Identifier: MIT
#include "os/current_directory.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

// Wraps getcwd and realpath so that callers get plain strings and no exact path length has to be
// known beforehand.
std::string CurrentDirectory() {
    // getcwd with a growing buffer: paths have no practical length limit.
    std::vector<char> buf(256);
    for (;;) {
        if (::getcwd(buf.data(), buf.size()) != nullptr) {
            return std::string(buf.data());
        }
        // Doubling from 256 bytes, the last size tried is 2 MB.
        if (errno != ERANGE || buf.size() > (size_t{1} << 20)) {
            return {};
        }
        buf.resize(buf.size() * 2);
    }
}

std::string CanonicalPath(const std::string& path) {
    // Given no buffer, realpath allocates one, which has to be freed here.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return path;
    }
    std::string canonical(resolved);
    ::free(resolved);
    return canonical;
}
