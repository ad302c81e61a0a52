#include <cstdio>

#include "app/blinking.h"
#include "app/config_app.h"
#include "tui/curses/curses_terminal.h"

int main() {
    TCursesTerminal terminal;
    if (!terminal.Open()) {
        std::fprintf(stderr, "zux: %s\n", terminal.LastError().c_str());
        return 1;
    }
    SetBlinking(false);
    {
        TConfigApp app(terminal, terminal);
        app.Run();
    }
    SetBlinking(true);
    terminal.Close();
    return 0;
}
