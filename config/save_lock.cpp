// SPDX-License-Identifier: MIT
#include "config/save_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "config/link_guard.h"
#include "os/current_directory.h"
#include "os/file_system.h"
#include "text/shown_input.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kWaiterInterval{100};

void SleepFor(std::chrono::microseconds span) {
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(span.count() / 1000000);
    ts.tv_nsec = static_cast<long>(span.count() % 1000000) * 1000;
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// The file as the user can find it from anywhere.
std::string Shown(const std::string& path) {
    if (path.starts_with('/')) {
        return path;
    }
    const std::string cwd = CurrentDirectory();
    return cwd.empty() ? path : cwd + "/" + path;
}

// Tries for the write lock on the whole file: 0, EWOULDBLOCK while someone
// else holds it, or the errno of a file system without such locks.
int TryWriteLock(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) {
            return 0;
        }
        if (errno == EINTR) {
            continue;
        }
        return errno == EAGAIN || errno == EACCES ? EWOULDBLOCK : errno;
    }
}

// The lock in the way is a read lock: no writer's, for writers take write
// locks only, but one any reader of the file can hold.
bool HeldForReading(int fd) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type == F_RDLCK;
}

enum class TOpened { File, NoFile, NothingToLock };

// The file opened for writing, only when it is a regular one: opening a
// device or a FIFO could do something, and no save replaces those anyway.
TOpened OpenToLock(const std::string& target, int& fd) {
    struct stat named {};
    if (::lstat(target.c_str(), &named) != 0) {
        return errno == ENOENT ? TOpened::NoFile : TOpened::NothingToLock;
    }
    if (!S_ISREG(named.st_mode)) {
        return TOpened::NothingToLock;
    }
    fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? TOpened::NoFile : TOpened::NothingToLock;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        fd = -1;
        return TOpened::NothingToLock;
    }
    return TOpened::File;
}

// The path still names the inode fd holds (the save before may have renamed
// a new file over it).
bool StillNamed(int fd, const std::string& target) {
    struct stat locked {};
    struct stat named {};
    return ::fstat(fd, &locked) == 0 && ::lstat(target.c_str(), &named) == 0 &&
           locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

}  // namespace

TSaveLock::TSaveLock(const std::string& path, std::chrono::milliseconds wait, TLockWaiter* waiter) {
    TFileSystem fs;
    // Which file to lock; whether the links may be followed at all the save
    // checks once it has the lock.
    target_ = FollowFinalLinks(path, fs);
    const auto deadline = Clock::now() + wait;
    bool readLock = false;
    auto lastTold = Clock::now();
    std::chrono::microseconds pause{500};
    for (;;) {
        switch (OpenToLock(target_, fd_)) {
            case TOpened::NoFile:
                foundNoFile_ = true;
                return;
            case TOpened::NothingToLock:
                return;
            case TOpened::File:
                break;
        }
        const int error = TryWriteLock(fd_);
        if (error == 0 && StillNamed(fd_, target_)) {
            return;
        }
        readLock = error == EWOULDBLOCK && HeldForReading(fd_);
        Release();
        if (error != 0 && error != EWOULDBLOCK) {
            return;  // a file system without locks: save as before
        }
        if (error == EWOULDBLOCK) {
            const auto now = Clock::now();
            if (now >= deadline) {
                break;
            }
            if (waiter != nullptr && now - lastTold >= kWaiterInterval) {
                waiter->Waiting(path);
                lastTold = now;
            }
            SleepFor(pause);
            pause = std::min(pause * 2, std::chrono::microseconds{20000});
        }
    }
    Error = EWOULDBLOCK;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
    const std::string waited = "; nach " + std::to_string(seconds) + " Sekunden Warten aufgegeben.";
    if (readLock) {
        Reason = "Ein anderes Programm hält eine Lesesperre auf dieser Datei (" +
                 EscapeControls(Shown(target_)) + "), wie sie kein Speichern von zux nimmt" +
                 waited + " Bitte das Programm beenden und erneut versuchen.";
    } else {
        Reason = "Ein anderes Programm speichert gerade diese Datei (Sperre auf " +
                 EscapeControls(Shown(target_)) + ")" + waited + " Bitte erneut versuchen.";
    }
}

TSaveLock::~TSaveLock() {
    Release();
}

void TSaveLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the descriptor drops its lock
        fd_ = -1;
    }
}
