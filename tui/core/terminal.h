// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "tui/core/cell.h"
#include "tui/core/event.h"
#include "tui/core/geometry.h"

// The three narrow seams between the views and a terminal. The curses backend
// implements all three for a real terminal; the headless backend implements
// display and input for tests.

enum class TCursorShape { Hidden, Underline, Block };

// Where the views' picture goes. Present() compares with what the terminal
// already shows and sends only the cells that changed.
class TDisplay {
  public:
    virtual ~TDisplay() = default;
    virtual TPoint Size() const = 0;
    virtual void Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) = 0;
    // Forget what the terminal shows, so the next Present() sends every cell.
    virtual void Invalidate() = 0;
    // The window title (UTF-8), where the terminal has one; the title found
    // before is put back when the terminal is given back.
    virtual void SetTitle(std::string_view /*utf8*/) {}
};

// Where events come from. WaitEvent() blocks in the kernel for at most
// timeoutMs milliseconds (-1: no limit) and returns evNothing on timeout.
// A size change arrives as an evResize event, pasted text as evPaste
// events. When the input ends for good (the terminal hung up), a source for
// a real terminal does not return: it ends the program as the hang-up
// signal does, with nothing saved, since nobody is left to answer a
// question and the signal itself may be ignored.
class TInputSource {
  public:
    virtual ~TInputSource() = default;
    virtual TEvent WaitEvent(int timeoutMs) = 0;
};

// The terminal's modes as a whole: taken over on Open(), given back exactly as
// found on Close(), also when the process ends by a signal.
class TConsole {
  public:
    virtual ~TConsole() = default;
    virtual bool Open() = 0;
    virtual void Close() = 0;
};
