// SPDX-License-Identifier: MIT
#include <cstdio>

#include "tui/curses/curses_terminal.h"
#include "tui/demo/demo_app.h"

// Runs the demo on one terminal that is both display and input; the inner block destroys the app
// before Close.
int main() {
    TCursesTerminal terminal;
    if (!terminal.Open()) {
        std::fprintf(stderr, "zux_demo: %s\n", terminal.LastError().c_str());
        return 1;
    }
    {
        TDemoApp app(terminal, terminal);
        app.Run();
    }
    terminal.Close();
    return 0;
}
