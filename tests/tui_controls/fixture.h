// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_program.h"
#include "tui/controls/menu.h"
#include "tui/controls/status_line.h"
#include "tui/core/commands.h"
#include "tui/core/desktop.h"
#include "tui/core/dialog.h"
#include "tui/core/keys.h"
#include "tui/core/program.h"
#include "tui/headless/headless_terminal.h"

// A terminal and a program with an empty dialog on the desktop, placed at
// the desktop's top left so that dialog cell (x, y) is screen cell (x, y + 1).
class ControlsTest : public ::testing::Test {
  protected:
    ControlsTest() : program_(term_) {
        dialog_ = program_.InsertWindow(std::make_unique<TDialog>(TRect(0, 0, 50, 16), "Test"));
    }

    template <class T>
    T* Add(std::unique_ptr<T> view) {
        return dialog_->Insert(std::move(view));
    }
    // Screen cell of dialog cell (x, y).
    TCell Cell(int x, int y) { return term_.CellAt(x, y + 1); }
    std::string Text(int x, int y, int width) { return term_.Text(x, y + 1, width); }
    TPoint Screen(int x, int y) const { return {x, y + 1}; }

    // Runs the program loop over the given events and stops.
    void Run(const std::vector<TEvent>& events) {
        for (const TEvent& e : events) term_.Push(e);
        term_.PushCommand(cmQuit);
        program_.Run();
        program_.Redraw();
    }
    // Runs the dialog modally over the given events; returns its end command.
    uint16_t RunModal(const std::vector<TEvent>& events) {
        for (const TEvent& e : events) term_.Push(e);
        const uint16_t result = program_.ExecView(dialog_);
        program_.Redraw();
        return result;
    }
    void Draw() { program_.Redraw(); }

    THeadlessTerminal term_{80, 25};
    TTestProgram program_;
    TDialog* dialog_ = nullptr;
};

inline TEvent Key(uint16_t code) {
    const char32_t ch = code >= 0x20 && code < 0x7F ? code : 0;
    return TEvent::Key(code, ch);
}
inline TEvent Char(char32_t ch) {
    return TEvent::Key(ch < 0x80 ? static_cast<uint16_t>(ch) : 0, ch);
}
inline TEvent Alt(char letter) {
    return TEvent::Key(GetAltCode(static_cast<unsigned char>(letter)), 0, kbAltShift);
}
inline TEvent Down(TPoint p) {
    return TEvent::MouseAt(evMouseDown, p, mbLeftButton);
}
inline TEvent Up(TPoint p) {
    return TEvent::MouseAt(evMouseUp, p, 0);
}
