// SPDX-License-Identifier: MIT
#include <cstdio>
#include <ostream>

#include <ext/stdio_sync_filebuf.h>

#include "app/cli/cli_main.h"

// The streams std::cout and std::cerr are themselves, made here when the
// command line runs: <iostream> would set them up, with their locale, in
// every start of the program, the editor's included. Writes go straight to
// stdio, so a failed write shows at the flush.
int RunCommandLineOnStdio(const TCliRequest& request) {
    __gnu_cxx::stdio_sync_filebuf<char> outBuffer(stdout);
    __gnu_cxx::stdio_sync_filebuf<char> errBuffer(stderr);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    return RunCommandLine(request, out, err);
}
