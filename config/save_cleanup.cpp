#include "config/save_cleanup.h"

#include <unistd.h>

#include <atomic>

namespace {

// A save has at most two temporary files at once: the new content and the
// backup on its way.
constexpr int kSlots = 4;
std::atomic<const char*> pending[kSlots];

static_assert(std::atomic<const char*>::is_always_lock_free, "read from a signal handler");

}  // namespace

void RemoveInterruptedSaveFiles() {
    for (auto& slot : pending) {
        const char* path = slot.exchange(nullptr);
        if (path != nullptr) {
            ::unlink(path);
        }
    }
}

TInterruptibleFile::TInterruptibleFile(const char* path) {
    for (int i = 0; i < kSlots; ++i) {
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
    sigemptyset(&held);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaddset(&held, sig);
    }
    pthread_sigmask(SIG_BLOCK, &held, &saved_);
}

TSignalsHeldBack::~TSignalsHeldBack() {
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}
