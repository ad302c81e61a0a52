// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include <termios.h>

// Every piece of process-wide signal state the program has lives here:
// signal handlers are per process, so this state is too. It belongs to the
// one terminal the process has taken over and to the one cleanup the
// application registers, nothing else.
//
// The fatal handler gives the terminal back when the process dies before
// the backend's Close(): on every signal whose default action ends the
// process (TERM, HUP, INT, QUIT, the crash signals, USR1/USR2, the timers,
// the resource limits, PIPE, the real-time signals ...) and at exit().
// Everything it does is async-signal-safe: it runs the registered cleanup,
// writes a restore string prepared in advance, puts back the termios saved
// at start, then dies by the signal's default action. A signal the parent
// left ignored stays ignored: it ends nothing, so there is nothing to
// restore for it.

// Remembers what to write and which modes to restore, and installs the
// handlers. The string is cut at 1 kB, far more than any terminal needs.
// The string goes to outFd, the modes to inFd.
void ArmTerminalRestore(int inFd, int outFd, const termios& saved, std::string_view restoreBytes);
// Forgets it again; puts back the handlers found before unless a cleanup
// still needs them.
void DisarmTerminalRestore();
// Restores now if still armed; safe in a signal handler. Runs at most once
// per arming.
void RestoreTerminalNow();

// A function the fatal handler calls first, before the terminal is given
// back (a pending temporary file to unlink, say). It must be
// async-signal-safe and must not return by longjmp. nullptr removes it. The
// handlers stay in place while one is set, with or without a terminal.
void SetSignalCleanup(void (*cleanup)());

// The terminal has gone (end of input, or EIO): ends the process exactly as
// its hang-up signal would, with the cleanup and the restore first, also
// when the parent ignores or blocks SIGHUP (nohup), which would otherwise
// leave the program polling a dead terminal for ever.
[[noreturn]] void EndAsHangUp();

// SIGWINCH and SIGCONT write one byte to this descriptor (a non-blocking
// pipe); -1 stops.
void NotifyResizeOn(int pipeWriteFd);

// A stop from outside (SIGTSTP; in raw mode the keyboard sends none) gives
// the shell the terminal as the way out does (the restore string and the
// saved modes), and the continue takes it back: `programModes` and
// `startBytes`, cut at 1 kB; SIGCONT then asks for a whole frame through the
// resize descriptor. KeepStopHandler puts this handler in and keeps the one
// found before, which GiveBackStopHandler puts back when the terminal is
// given back.
void KeepStopHandler(const termios& programModes, std::string_view startBytes);
void GiveBackStopHandler();
