#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli/request.h"

struct TCliStreams {
    std::ostream& Out;
    std::ostream& Err;
};

// Each returns the exit code. None of them touches the terminal.
int RunShow(const TCliRequest& request, TCliStreams& io);
int RunGet(const TCliRequest& request, TCliStreams& io);
int RunSet(const TCliRequest& request, TCliStreams& io);
int RunCheck(const TCliRequest& request, TCliStreams& io);
int RunDiff(const TCliRequest& request, TCliStreams& io);
int RunNew(const TCliRequest& request, TCliStreams& io);

// The keys named on the command line, or the message for the first unknown
// one on `err` (with a close key when there is one) and nothing.
std::optional<std::vector<size_t>> ResolveKeys(const std::vector<std::string>& names,
                                               const TCliRequest& request, std::ostream& err);
