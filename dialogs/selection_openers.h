#pragma once

#include <cstdint>
#include <span>

#include "dialogs/option_dialog.h"
#include "tui/core/event.h"
#include "tui/core/view.h"

// What one button of a selection dialog opens: an option dialog run by the
// standard opener (def), or a dialog whose opener is its own (run).
struct TOpenerRow {
    uint16_t command;
    const TOptionDialogDef& (*def)() = nullptr;
    void (*run)(TProgram&, TRunState&) = nullptr;
};

// The part of a selection dialog's event handler that follows the
// framework's dialog handling: a command event of one of the rows runs that
// row's opener on top of the dialog and is then cleared; any other event is
// left alone.
void RunSelectedOpener(TView& dialog, TEvent& event, std::span<const TOpenerRow> rows,
                       TRunState& state);
