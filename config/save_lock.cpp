// SPDX-License-Identifier: MIT
#include "config/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "config/file_problems.h"
#include "config/in_place_journal.h"
#include "config/link_guard.h"
#include "os/file_system.h"

namespace {

void SleepFor(std::chrono::microseconds span) {
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(span.count() / 1000000);
    ts.tv_nsec = static_cast<long>(span.count() % 1000000) * 1000;
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// The directory as the user can find it from anywhere.
std::string Shown(const std::string& directory) {
    if (directory.starts_with('/')) {
        return directory;
    }
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd) == nullptr) {
        return directory;
    }
    std::string shown = cwd;
    if (directory != ".") {
        shown += "/" + directory;
        while (shown.size() > 1 && shown.ends_with('/')) {
            shown.pop_back();
        }
    }
    return shown;
}

// Waits for the exclusive flock on fd until the deadline: 0, EWOULDBLOCK
// when the time ran out, or the errno of a file system without locks.
int WaitForLock(int fd, std::chrono::steady_clock::time_point deadline) {
    std::chrono::microseconds pause{500};
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return 0;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            return errno;
        }
        SleepFor(pause);
        pause = std::min(pause * 2, std::chrono::microseconds{20000});
    }
}

// A directory that may be written but not read cannot be opened to lock
// it: then the file itself is locked, and taken only once the path still
// names the locked file (a save before may have renamed a new one over it).
int LockFileItself(const std::string& target, std::chrono::steady_clock::time_point deadline,
                   int& fd) {
    for (;;) {
        fd = ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            return errno == ENOENT ? 0 : errno;  // no file yet: nothing to lock
        }
        const int error = WaitForLock(fd, deadline);
        struct stat locked {};
        struct stat named {};
        if (error == 0 && ::fstat(fd, &locked) == 0 && ::lstat(target.c_str(), &named) == 0 &&
            locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
            return 0;
        }
        ::close(fd);
        fd = -1;
        if (error != 0) {
            return error;
        }
    }
}

}  // namespace

TSaveLock::TSaveLock(const std::string& path, std::chrono::milliseconds wait) {
    TFileSystem fs;
    // Which directory to lock; whether the links may be followed at all the
    // save checks once it has the lock.
    const std::string target = FollowFinalLinks(path, fs);
    Directory = DirectoryPart(target);
    if (Directory.empty()) {
        Directory = ".";
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int error = 0;
    fd_ = ::open(Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (fd_ >= 0) {
        error = WaitForLock(fd_, deadline);
    } else if (errno == EACCES) {
        error = LockFileItself(target, deadline, fd_);
    } else {
        return;  // no such directory: nothing there to protect, the save says why
    }
    if (error == EWOULDBLOCK) {
        Release();
        Error = EWOULDBLOCK;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
        Reason = "Ein anderes Programm speichert gerade in diesem Verzeichnis (Sperre auf " +
                 Shown(Directory) + "); nach " + std::to_string(seconds) +
                 " Sekunden Warten aufgegeben. Bitte erneut versuchen.";
        return;
    }
    if (error != 0) {
        Release();  // a file system without locks: save as before
    }
    // Whoever gets the lock first mends what a killed rewrite left, before
    // anything reads the file.
    MendInterruptedRewrite(fs, DirectoryPart(target), BasePart(target), target);
}

TSaveLock::~TSaveLock() {
    Release();
}

void TSaveLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the last descriptor drops the flock
        fd_ = -1;
    }
}
