#pragma once

#include <string_view>

#include <termios.h>

// Gives the terminal back when the process dies before the backend's Close():
// on SIGINT, SIGTERM, SIGHUP, SIGQUIT, on crashes (SIGSEGV, SIGBUS, SIGFPE,
// SIGABRT) and at exit(). Everything the handlers do is async-signal-safe:
// they write a restore string prepared in advance and put back the termios
// saved at start, then die by the signal's default action.
//
// Signal handlers are process-wide, so this state is too; it belongs to the
// one terminal the process has taken over, nothing else.

// Remembers what to write and which modes to restore, and installs the
// handlers. The string is cut at 1 kB, far more than any terminal needs.
// The string goes to outFd, the modes to inFd.
void ArmTerminalRestore(int inFd, int outFd, const termios& saved, std::string_view restoreBytes);
// Forgets it again and puts back the handlers found before.
void DisarmTerminalRestore();
// Restores now if still armed; safe in a signal handler. Runs at most once
// per arming.
void RestoreTerminalNow();
// False once the restore has run (at exit() before a static owner's
// destructor, say): the terminal is given back already.
bool TerminalRestoreArmed();

// A function the handlers of the terminating signals call first, before the
// terminal is given back (nullptr: none). It must be async-signal-safe.
void SetSignalCleanup(void (*cleanup)());

// SIGWINCH and SIGCONT write one byte to this descriptor (a non-blocking
// pipe); -1 stops.
void NotifyResizeOn(int pipeWriteFd);
