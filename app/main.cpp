#include <cstdio>
#include <optional>

#include "app/blinking.h"
#include "app/config_app.h"
#include "app/save_report.h"
#include "config/save_cleanup.h"
#include "tui/curses/curses_signals.h"
#include "tui/curses/curses_terminal.h"

int main() {
    TCursesTerminal terminal;
    if (!terminal.Open()) {
        std::fprintf(stderr, "zux: %s\n", terminal.LastError().c_str());
        return 1;
    }
    // A save cut short by a signal leaves no temporary file behind.
    SetSignalCleanup(RemoveInterruptedSaveFiles);
    SetBlinking(false);
    std::optional<TSaveResult> saved;
    {
        TConfigApp app(terminal, terminal);
        app.Run();
        saved = app.FinalSave();
    }
    SetBlinking(true);
    terminal.Close();
    SetSignalCleanup(nullptr);
    // On the shell's screen, after the program's own is gone.
    if (saved) {
        std::fputs(SaveReportLine(*saved).c_str(), stdout);
    }
    return 0;
}
