// SPDX-License-Identifier: MIT
#include <cstdio>

#include "app/cli/cli_main.h"

// Writes the command line's text through stdio. A short write sets failed_, which is not cleared
// again, so a later Flush still reports it.
void TStdioOutput::Put(std::string_view text) {
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), to_) != text.size()) {
        failed_ = true;
    }
}

bool TStdioOutput::Flush() {
    if (std::fflush(to_) != 0 || std::ferror(to_) != 0) {
        failed_ = true;
    }
    return !failed_;
}

int RunCommandLineOnStdio(const TCliRequest& request) {
    TStdioOutput out(stdout);
    TStdioOutput err(stderr);
    return RunCommandLine(request, out, err);
}
