// SPDX-License-Identifier: MIT
#include "tui/curses/curses_signals.h"
#include "os/write_all.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

// Every signal whose default action ends the process (signal(7)), SIGKILL
// aside, which cannot be caught. The real-time signals end it as well and
// are added at run time (SIGRTMIN is not a constant in glibc).
constexpr int kFixedSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT,
                                 SIGBUS,  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE,
                                 SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM,
                                 SIGPROF, SIGIO,   SIGPWR,    SIGSYS};
constexpr size_t kMaxSignals = sizeof kFixedSignals / sizeof kFixedSignals[0] + 64;

volatile sig_atomic_t armed = 0;
int modesFd = -1;
int writeFd = -1;
termios savedModes;
char restore[1024];
size_t restoreLen = 0;

std::atomic<void (*)()> cleanup{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free);

int caught[kMaxSignals];
struct sigaction previous[kMaxSignals];
size_t caughtCount = 0;
bool handlersInstalled = false;
bool atExitRegistered = false;

volatile sig_atomic_t resizeFd = -1;
bool resizeInstalled = false;
struct sigaction previousWinch;
struct sigaction previousCont;

struct sigaction stopBefore;
bool stopKept = false;
termios programModes;
char start[1024];
size_t startLen = 0;

// Dies by sig's default action, whatever the parent set up for it.
[[noreturn]] void DieBy(int sig) {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    // A crash signal raised by hand is delivered before raise() returns, so
    // this is reached only if something blocks it still.
    _exit(128 + sig);
}

void CleanUpAndRestore() {
    if (void (*fn)() = cleanup.load())
        fn();
    RestoreTerminalNow();
}

void OnFatalSignal(int sig) {
    CleanUpAndRestore();
    DieBy(sig);
}

void OnResize(int) {
    const int savedErrno = errno;
    const int fd = resizeFd;
    if (fd >= 0) {
        const char c = 'W';
        [[maybe_unused]] const ssize_t w = write(fd, &c, 1);
    }
    errno = savedErrno;
}

void OnStop(int) {
    const int savedErrno = errno;
    const bool mine = armed != 0;
    if (mine) {
        (void)WriteAll(writeFd, std::string_view(restore, restoreLen));
        tcsetattr(modesFd, TCSANOW, &savedModes);
    }
    // Stopped by the default action, from inside this handler: the process
    // goes on right here after SIGCONT.
    struct sigaction dfl {};
    struct sigaction ours {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, &ours);
    sigset_t set;
    sigset_t before;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    raise(SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, &before);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    if (mine && armed) {
        tcsetattr(modesFd, TCSANOW, &programModes);
        (void)WriteAll(writeFd, std::string_view(start, startLen));
    }
    // The screen was cleared: a whole frame, also when the kernel dropped
    // the stop (a process group without a shell to stop to) and no SIGCONT
    // follows.
    OnResize(SIGCONT);
    errno = savedErrno;
}

void RestoreAtExit() {
    RestoreTerminalNow();
}

void InstallHandlers() {
    if (handlersInstalled)
        return;
    int sigs[kMaxSignals];
    size_t n = 0;
    for (int s : kFixedSignals) sigs[n++] = s;
    for (int s = SIGRTMIN; s <= SIGRTMAX && n < kMaxSignals; ++s) sigs[n++] = s;
    struct sigaction sa {};
    sa.sa_handler = OnFatalSignal;
    // One handler at a time: a second signal waits until the first has
    // restored and re-raised.
    sigfillset(&sa.sa_mask);
    // One call a signal sets the handler and reads the action before it;
    // where that was "ignore", it goes back. Meanwhile the signals wait:
    // one the parent ignores, arriving in between, is dropped as it would
    // have been (putting SIG_IGN back discards it), not taken as fatal.
    sigset_t all;
    sigset_t mask;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &mask);
    caughtCount = 0;
    for (size_t i = 0; i < n; ++i) {
        struct sigaction& before = previous[caughtCount];
        if (sigaction(sigs[i], &sa, &before) != 0)
            continue;
        if (before.sa_handler == SIG_IGN)
            sigaction(sigs[i], &before, nullptr);
        else
            caught[caughtCount++] = sigs[i];
    }
    sigprocmask(SIG_SETMASK, &mask, nullptr);
    handlersInstalled = true;
}

void RemoveHandlersIfUnused() {
    if (!handlersInstalled || armed || cleanup.load() != nullptr)
        return;
    for (size_t i = 0; i < caughtCount; ++i) sigaction(caught[i], &previous[i], nullptr);
    caughtCount = 0;
    handlersInstalled = false;
}

}  // namespace

void ArmTerminalRestore(int inFd, int outFd, const termios& saved, std::string_view bytes) {
    armed = 0;
    modesFd = inFd;
    writeFd = outFd;
    savedModes = saved;
    restoreLen = bytes.size() < sizeof restore ? bytes.size() : sizeof restore;
    if (restoreLen > 0)
        std::memcpy(restore, bytes.data(), restoreLen);
    InstallHandlers();
    if (!atExitRegistered) {
        std::atexit(RestoreAtExit);
        atExitRegistered = true;
    }
    armed = 1;
}

void DisarmTerminalRestore() {
    armed = 0;
    RemoveHandlersIfUnused();
}

void RestoreTerminalNow() {
    if (!armed)
        return;
    armed = 0;
    const int savedErrno = errno;
    // Nothing is left to do if the terminal has gone.
    (void)WriteAll(writeFd, std::string_view(restore, restoreLen));
    tcsetattr(modesFd, TCSANOW, &savedModes);
    errno = savedErrno;
}

void SetSignalCleanup(void (*fn)()) {
    cleanup.store(fn);
    if (fn != nullptr)
        InstallHandlers();
    else
        RemoveHandlersIfUnused();
}

void EndAsHangUp() {
    CleanUpAndRestore();
    DieBy(SIGHUP);
}

void NotifyResizeOn(int fd) {
    resizeFd = fd;
    if (fd >= 0 && !resizeInstalled) {
        struct sigaction sa {};
        sa.sa_handler = OnResize;
        sa.sa_flags = SA_RESTART;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGWINCH, &sa, &previousWinch);
        // After a stop (SIGTSTP from outside; in raw mode the keyboard sends
        // none) the screen may hold anything: the same event makes the
        // program paint it whole again.
        sigaction(SIGCONT, &sa, &previousCont);
        resizeInstalled = true;
    } else if (fd < 0 && resizeInstalled) {
        sigaction(SIGWINCH, &previousWinch, nullptr);
        sigaction(SIGCONT, &previousCont, nullptr);
        resizeInstalled = false;
    }
}

void KeepStopHandler(const termios& modes, std::string_view startBytes) {
    programModes = modes;
    startLen = startBytes.size() < sizeof start ? startBytes.size() : sizeof start;
    if (startLen > 0)
        std::memcpy(start, startBytes.data(), startLen);
    struct sigaction sa {};
    sa.sa_handler = OnStop;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    if (!stopKept) {
        struct sigaction before {};
        // One that was ignored (a shell without job control) stays so.
        if (sigaction(SIGTSTP, nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
            return;
        stopBefore = before;
        stopKept = true;
    }
    sigaction(SIGTSTP, &sa, nullptr);
}

void GiveBackStopHandler() {
    if (stopKept)
        sigaction(SIGTSTP, &stopBefore, nullptr);
    stopKept = false;
}
