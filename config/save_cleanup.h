// SPDX-License-Identifier: MIT
#pragma once

#include <signal.h>

#include <initializer_list>
#include <string>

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

// Holds back every signal that can be held back while the file is rewritten
// in place: a half-written file could not be put right from a handler, and
// the default action of most signals ends the process on the spot. SIGXFSZ
// stays out: TFileSizeSignalIgnored turns it into EFBIG instead.
class TSignalsHeldBack {
  public:
    TSignalsHeldBack();
    ~TSignalsHeldBack();
    TSignalsHeldBack(const TSignalsHeldBack&) = delete;
    TSignalsHeldBack& operator=(const TSignalsHeldBack&) = delete;

  private:
    sigset_t saved_;
};

// For as long as a save runs, going past the file-size limit (ulimit -f) is
// a failed write (EFBIG) that the save reports and undoes, not a signal that
// kills the process with the edits.
class TFileSizeSignalIgnored {
  public:
    TFileSizeSignalIgnored();
    ~TFileSizeSignalIgnored();
    TFileSizeSignalIgnored(const TFileSizeSignalIgnored&) = delete;
    TFileSizeSignalIgnored& operator=(const TFileSizeSignalIgnored&) = delete;

  private:
    struct sigaction saved_;
};

// Temporary files of an earlier save of `base` in `directory` ("" for the
// current one) that a SIGKILL or a power cut left behind: only names of
// the save's own pattern, owned by this user and untouched for a minute.
// Called with the save's lock held, so no running save's file is among them.
// One pass over the directory for the file and its backup.
void RemoveStaleSaveFiles(const std::string& directory, std::initializer_list<std::string> bases);

// The hidden name a save gives a temporary file for `base`, without its
// random suffix.
std::string TempStem(const std::string& base);
inline constexpr size_t kTempSuffixLength = 8;
// A suffix of that length ([0-9a-z]) no other process is likely to pick;
// `attempt` counts the tries after a name was taken.
std::string TempSuffix(int attempt);
