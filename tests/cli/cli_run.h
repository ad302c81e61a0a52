// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "tests/support/run_without_tty.h"

// The real binary with arguments, as a script or a cron job runs it.
using TCliRun = TNoTtyRun;

inline TCliRun RunZux(const std::vector<std::string>& args, const std::string& cwd,
                      int timeoutMs = 10000) {
    return RunWithoutTty(ZUX_BINARY, args, cwd, timeoutMs);
}
