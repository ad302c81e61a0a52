// SPDX-License-Identifier: MIT
#include "config/save_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <vector>

namespace {

// A save has at most two temporary files at once: the new content and the
// backup on its way.
constexpr int kSlots = 4;
// Static storage starts each slot as null, which means free. A slot only borrows the pointer; the
// string belongs to whoever registered it.
std::atomic<const char*> pending[kSlots];

// An atomic built on a lock could hang the handler if the signal interrupted the very thread
// holding that lock.
static_assert(std::atomic<const char*>::is_always_lock_free, "read from a signal handler");

}  // namespace

void RemoveInterruptedSaveFiles() {
    for (auto& slot : pending) {
        // Taking the path and emptying the slot is one step, so a second call, even from a nested
        // signal, does not unlink the same entry again.
        const char* path = slot.exchange(nullptr);
        if (path != nullptr) {
            ::unlink(path);
        }
    }
}

// With all slots taken, slot_ stays -1: the path is not registered and the destructor touches
// nothing.
TInterruptibleFile::TInterruptibleFile(const char* path) {
    for (int i = 0; i < kSlots; ++i) {
        // Reset on each round, because a failed exchange writes the occupant's pointer into it and
        // the next comparison must be against null.
        const char* expected = nullptr;
        if (pending[i].compare_exchange_strong(expected, path)) {
            slot_ = i;
            return;
        }
    }
}

TInterruptibleFile::~TInterruptibleFile() {
    if (slot_ >= 0) {
        pending[slot_].store(nullptr);
    }
}

TSignalsHeldBack::TSignalsHeldBack() {
    sigset_t held;
    sigfillset(&held);
    sigdelset(&held, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &held, &saved_);
}

TSignalsHeldBack::~TSignalsHeldBack() {
    // Restores the earlier mask instead of unblocking everything, so signals the caller had
    // blocked stay blocked. Those that became pending meanwhile can be delivered now.
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

TFileSizeSignalIgnored::TFileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &saved_);
}

TFileSizeSignalIgnored::~TFileSizeSignalIgnored() {
    sigaction(SIGXFSZ, &saved_, nullptr);
}

namespace {

constexpr size_t kMaxBaseInTempName = 200;  // stays well inside NAME_MAX
constexpr time_t kStaleAfterSeconds = 60;

bool IsTempNameOf(std::string_view name, std::string_view stem) {
    // For base "a.ini" the stem ".a.ini." has 7 characters, so only names of exactly 15 go on to
    // the suffix check.
    if (name.size() != stem.size() + kTempSuffixLength || !name.starts_with(stem)) {
        return false;
    }
    for (char c : name.substr(stem.size())) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string TempSuffix(int attempt) {
    // Random where the kernel has it, so that no other user can plant the
    // names a save will try; the time and the process otherwise.
    unsigned long long mix = 0;
    // GRND_NONBLOCK makes the call fail rather than wait for an unready entropy pool; a failed or
    // short read counts as no randomness.
    if (::getrandom(&mix, sizeof mix, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof mix)) {
        mix = 0;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    mix ^= static_cast<unsigned long long>(now.tv_nsec) ^
           (static_cast<unsigned long long>(now.tv_sec) << 20) ^
           (static_cast<unsigned long long>(getpid()) << 40) ^
           static_cast<unsigned long long>(attempt) * 0x9E3779B97F4A7C15ull;
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (size_t i = 0; i < kTempSuffixLength; ++i) {
        // Lowest base-36 digit first, padded with zeros: a mix of 37 would give "11000000".
        suffix.push_back(kDigits[mix % 36]);
        mix /= 36;
    }
    return suffix;
}

std::string TempStem(const std::string& base) {
    // With its suffix a name has at most 1 + 200 + 1 + 8 = 210 bytes. Bases that agree in their
    // first 200 bytes share a stem.
    return "." + base.substr(0, kMaxBaseInTempName) + ".";
}

void RemoveStaleSaveFiles(const std::string& directory, std::initializer_list<std::string> bases) {
    const std::string where = directory.empty() ? std::string(".") : directory;
    DIR* dir = ::opendir(where.c_str());
    if (dir == nullptr) {
        return;
    }
    std::vector<std::string> stems;
    for (const std::string& base : bases) {
        stems.push_back(TempStem(base));
    }
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::none_of(stems.begin(), stems.end(), [&](const std::string& stem) {
                return IsTempNameOf(entry->d_name, stem);
            })) {
            continue;
        }
        struct stat info {};
        // A symbolic link is judged itself, not its target, and fails the regular-file test. An
        // age of exactly 60 seconds is kept, 61 is removed; a modification time in the future
        // gives a negative age and is kept.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - info.st_mtime > kStaleAfterSeconds) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}
