// SPDX-License-Identifier: MIT
#include "app/cli/input_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "config/file_problems.h"
#include "config/input_limits.h"
#include "os/read_all.h"

std::optional<std::string> ReadSettingsSource(const std::string& path, std::string& bytes) {
    int fd = 0;
    if (path != "-") {
        fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            return errno == ENOENT ? std::string("Datei existiert nicht")
                                   : "kann nicht geöffnet werden: " + ReasonForError(errno);
        }
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
            ::close(fd);
            return std::string("ist ein Verzeichnis, keine Datei");
        }
    }
    // A pipe or a terminal is read to its end, as standard input is: the
    // process substitution <(zux show -f A.INI) works too.
    std::optional<std::string> problem;
    switch (ReadAll(fd, bytes, kInputBytesMax)) {
        case TReadAll::Done:
            break;
        case TReadAll::Failed:
            problem = "Lesefehler: " + ReasonForError(errno);
            break;
        case TReadAll::TooLarge:
            problem = kInputTooLarge;
            break;
    }
    if (fd != 0) {
        ::close(fd);
    }
    return problem;
}
