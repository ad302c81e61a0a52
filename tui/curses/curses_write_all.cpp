/*
 * Drops what write() took from the front of the view, so the next pass resumes at the first unsent
 * byte.
 */
#include "tui/curses/curses_write_all.h"

#include <cerrno>

#include <unistd.h>

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t w = write(fd, bytes.data(), bytes.size());
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        bytes.remove_prefix(static_cast<size_t>(w));
    }
}
