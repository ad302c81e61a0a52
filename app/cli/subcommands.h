// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/cli_streams.h"
#include "app/cli/request.h"

// The exit code of a call that saved the file but could not write its
// output (a full disk or a closed pipe behind stdout).
inline constexpr int kExitSavedOutputFailed = 3;
// The exit code of a call that saved the file but could not remove the
// journal of its rewrite in place (a warning on stderr says which).
inline constexpr int kExitJournalLeft = 4;

// Each returns the exit code. None of them touches the terminal.
int RunShow(const TCliRequest& request, TCliStreams& io);
int RunGet(const TCliRequest& request, TCliStreams& io);
int RunSet(const TCliRequest& request, TCliStreams& io);
int RunCheck(const TCliRequest& request, TCliStreams& io);
int RunDiff(const TCliRequest& request, TCliStreams& io);
int RunNew(const TCliRequest& request, TCliStreams& io);

// The keys named on the command line, or the trouble of the first unknown
// one (with a close key when there is one) and nothing.
std::optional<std::vector<size_t>> ResolveKeys(const std::vector<std::string>& names,
                                               TCliStreams& io);
