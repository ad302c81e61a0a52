#pragma once

#include <signal.h>

// A save's temporary files are known here while they exist, so that a
// terminating signal can remove them before the process dies: a path
// prepared in advance and unlink() are all the handler needs.
//
// Signal handlers are process-wide, so this one list is too.

// Removes every temporary file of a save in progress. Async-signal-safe.
void RemoveInterruptedSaveFiles();

// Registers a temporary file's path for as long as it lives; the string must
// stay unchanged until the object goes away.
class TInterruptibleFile {
  public:
    explicit TInterruptibleFile(const char* path);
    ~TInterruptibleFile();
    TInterruptibleFile(const TInterruptibleFile&) = delete;
    TInterruptibleFile& operator=(const TInterruptibleFile&) = delete;

  private:
    int slot_ = -1;
};

// Holds back SIGINT, SIGTERM, SIGHUP and SIGQUIT while the file is rewritten
// in place: a half-written file could not be put right from a handler.
class TSignalsHeldBack {
  public:
    TSignalsHeldBack();
    ~TSignalsHeldBack();
    TSignalsHeldBack(const TSignalsHeldBack&) = delete;
    TSignalsHeldBack& operator=(const TSignalsHeldBack&) = delete;

  private:
    sigset_t saved_;
};
