#include "config/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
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

}  // namespace

TSaveLock::TSaveLock(const std::string& path, std::chrono::milliseconds wait) {
    TFileSystem fs;
    const TLinkCheck links = ResolveFinalLinks(path, fs);
    Directory = DirectoryPart(links.Ok() ? links.Target : path);
    if (Directory.empty()) {
        Directory = ".";
    }
    fd_ = ::open(Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return;  // nothing there to protect; the save says why it fails
        }
        Error = errno;
        Reason =
            "Das Verzeichnis " + Directory + " lässt sich nicht sperren: " + ReasonForError(Error);
        return;
    }
    // Whoever gets the lock first mends what a killed rewrite left, before
    // anything reads the file.
    auto mend = [&] {
        if (links.Ok()) {
            MendInterruptedRewrite(fs, DirectoryPart(links.Target), BasePart(links.Target),
                                   links.Target);
        }
    };
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::chrono::microseconds pause{500};
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            mend();
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            // A file system without locks: save as before.
            ::close(fd_);
            fd_ = -1;
            mend();
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        SleepFor(pause);
        pause = std::min(pause * 2, std::chrono::microseconds{20000});
    }
    ::close(fd_);
    fd_ = -1;
    Error = EWOULDBLOCK;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
    Reason = "Ein anderes Programm speichert gerade in diesem Verzeichnis (Sperre auf " +
             Shown(Directory) + "); nach " + std::to_string(seconds) +
             " Sekunden Warten aufgegeben. Bitte erneut versuchen.";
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
