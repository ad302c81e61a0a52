#include "tui/curses/curses_signals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "tui/curses/curses_write_all.h"

namespace {

constexpr int kRestoreSignals[] = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT,
                                   SIGSEGV, SIGBUS,  SIGFPE, SIGABRT};
constexpr size_t kSignalCount = sizeof kRestoreSignals / sizeof kRestoreSignals[0];

volatile sig_atomic_t armed = 0;
int modesFd = -1;
int writeFd = -1;
termios savedModes;
char restore[1024];
size_t restoreLen = 0;
struct sigaction previous[kSignalCount];
bool handlersInstalled = false;
bool atExitRegistered = false;

volatile sig_atomic_t resizeFd = -1;
bool resizeInstalled = false;
struct sigaction previousWinch;
struct sigaction previousCont;

std::atomic<void (*)()> signalCleanup{nullptr};

void OnFatalSignal(int sig) {
    const int savedErrno = errno;
    if (void (*cleanup)() = signalCleanup.load())
        cleanup();
    RestoreTerminalNow();
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    // A crash signal comes back by itself when the faulting instruction runs
    // again; the others are sent anew.
    raise(sig);
    errno = savedErrno;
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

void RestoreAtExit() {
    RestoreTerminalNow();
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
    if (!handlersInstalled) {
        struct sigaction sa {};
        sa.sa_handler = OnFatalSignal;
        sigemptyset(&sa.sa_mask);
        for (size_t i = 0; i < kSignalCount; ++i) sigaction(kRestoreSignals[i], &sa, &previous[i]);
        handlersInstalled = true;
    }
    if (!atExitRegistered) {
        std::atexit(RestoreAtExit);
        atExitRegistered = true;
    }
    armed = 1;
}

void DisarmTerminalRestore() {
    armed = 0;
    if (handlersInstalled) {
        for (size_t i = 0; i < kSignalCount; ++i)
            sigaction(kRestoreSignals[i], &previous[i], nullptr);
        handlersInstalled = false;
    }
}

void RestoreTerminalNow() {
    if (!armed)
        return;
    armed = 0;
    WriteAll(writeFd, std::string_view(restore, restoreLen));
    tcsetattr(modesFd, TCSANOW, &savedModes);
}

bool TerminalRestoreArmed() {
    return armed != 0;
}

void SetSignalCleanup(void (*cleanup)()) {
    signalCleanup.store(cleanup);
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
