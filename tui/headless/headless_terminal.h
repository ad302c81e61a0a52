// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "tui/core/terminal.h"

// A terminal without a terminal, for tests: it keeps what was presented and
// hands out the events that the test queued.
//
// When the queue is empty, WaitEvent() first calls the hook (which may look at
// the screen and queue more); if the queue is still empty it returns
// evNothing, and after 1000 such returns in a row it throws
// std::runtime_error, so a test that forgot a key fails instead of hanging.
class THeadlessTerminal : public TDisplay, public TInputSource {
  public:
    explicit THeadlessTerminal(int width = 80, int height = 25);

    // TDisplay
    TPoint Size() const override { return size_; }
    void Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) override;
    void Invalidate() override {}
    void SetTitle(std::string_view utf8) override { title_ = utf8; }
    // TInputSource
    TEvent WaitEvent(int timeoutMs) override;

    // Test side: input.
    void Push(const TEvent& event);
    void PushKey(uint16_t keyCode);
    void PushChar(char32_t ch);            // a typed character
    void PushText(std::string_view utf8);  // each character typed
    void PushAlt(char letterOrDigit);
    void PushClick(TPoint where, bool doubleClick = false);  // down and up
    void PushCommand(uint16_t command);
    void Resize(int width, int height);  // queues evResize
    std::function<void(THeadlessTerminal&)> OnEmpty;

    // Test side: what is shown.
    const TScreenBuffer& Shown() const { return shown_; }
    TCell CellAt(int x, int y) const;
    std::string RowText(int y) const;  // UTF-8
    std::string Text(int x, int y, int width) const;
    TPoint CursorPos() const { return cursor_; }
    TCursorShape CursorShape() const { return shape_; }
    int Presents() const { return presents_; }
    const std::string& Title() const { return title_; }
    bool Empty() const { return queue_.empty(); }

  private:
    TPoint size_;
    TScreenBuffer shown_;
    TPoint cursor_;
    TCursorShape shape_ = TCursorShape::Hidden;
    std::deque<TEvent> queue_;
    int presents_ = 0;
    int starved_ = 0;
    std::string title_;
};
