// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/blinking.h"
#include "app/cli/cli_main.h"
#include "app/cli/command_table.h"
#include "app/cli/subcommands.h"
#include "app/config_app.h"
#include "config/ini_messages.h"
#include "config/save_cleanup.h"
#include "tui/curses/curses_signals.h"
#include "tui/curses/curses_terminal.h"

int main(int argc, char** argv) {
    TCliRequest request = InterpretCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // No <iostream> here: its static set-up of the C++ streams and their
    // locale would run at every start and page in much of the C++ library
    // that only the command line uses.
    if (request.Action != TCliAction::Editor) {
        // A signal in the middle of `set` or `new` leaves no temporary file.
        // The subcommands that write nothing need no handler, and one set up
        // stays until the process ends: putting the signals back would take
        // some sixty system calls for nothing.
        if (request.Action == TCliAction::Subcommand && request.Subcommand->WritesFile &&
            !request.DryRun) {
            SetSignalCleanup(RemoveInterruptedSaveFiles);
        }
        return RunCommandLineOnStdio(request);
    }
    if (std::string problem; !PrepareEditorStart(request, problem)) {
        std::fputs(problem.c_str(), stderr);
        return 1;
    }
    TCursesTerminal terminal;
    if (!terminal.Open()) {
        std::fprintf(stderr, "zux: %s\n", terminal.LastError().c_str());
        return 1;
    }
    // A save cut short by a signal leaves no temporary file behind.
    SetSignalCleanup(RemoveInterruptedSaveFiles);
    SetBlinking(false);
    std::string exitLine;
    bool journalLeft = false;
    bool outOfMemory = false;
    try {
        TConfigApp app(terminal, terminal, nullptr, request.File);
        app.Run();
        // As wide as the shell's screen, where it stays after the program.
        exitLine = app.ExitLine(static_cast<size_t>(std::max(1, app.Size().X)));
        journalLeft = app.JournalLeft();
    } catch (const std::bad_alloc&) {
        // Every save is whole or not made; the terminal is put back first.
        outOfMemory = true;
    }
    SetBlinking(true);
    terminal.Close();
    SetSignalCleanup(nullptr);
    if (outOfMemory) {
        std::fprintf(stderr, "zux: %.*s\n", static_cast<int>(kOutOfMemoryMessage.size()),
                     kOutOfMemoryMessage.data());
        return 1;
    }
    // On the shell's screen, after the program's own is gone.
    std::fputs(terminal.ShellText(exitLine).c_str(), stdout);
    return journalLeft ? kExitJournalLeft : 0;
}
