/*
 * Matches a command event against the rows and runs the first hit; an event without a match or
 * without a program stays uncleared.
 */
#include "dialogs/selection_openers.h"

#include "dialogs/openers.h"
#include "tui/core/program.h"

void RunSelectedOpener(TView& dialog, TEvent& event, std::span<const TOpenerRow> rows,
                       TRunState& state) {
    if (event.what != evCommand)
        return;
    TProgram* app = dialog.Program();
    if (app == nullptr)
        return;
    for (const TOpenerRow& row : rows) {
        if (row.command != event.message.command)
            continue;
        // run wins over def; a row without run must have def.
        if (row.run != nullptr)
            row.run(*app, state);
        else
            RunStandardOpener(*app, row.def(), state);
        dialog.ClearEvent(event);
        return;
    }
}
