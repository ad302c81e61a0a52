// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include <termios.h>

#include "tui/core/terminal.h"
#include "tui/curses/curses_writer.h"
#include "tui/curses/key_decoder.h"
#include "tui/curses/terminal_caps.h"
#include "tui/curses/terminal_title.h"

// The real terminal: standard input and output when both are a tty. Its
// terminfo description (through ncurses' terminfo library) tells what it
// can do, read once into a TTerminalCaps;
// the picture is encoded by TCursesWriter and input decoded by TKeyDecoder
// from that value alone, and this class reads and writes the descriptors.
class TCursesTerminal : public TDisplay, public TInputSource, public TConsole {
  public:
    TCursesTerminal() = default;
    ~TCursesTerminal() override;
    TCursesTerminal(const TCursesTerminal&) = delete;
    TCursesTerminal& operator=(const TCursesTerminal&) = delete;

    // TConsole
    bool Open() override;
    void Close() override;
    // Why Open() failed, one line.
    const std::string& LastError() const { return error_; }

    // Text for the shell's screen after Close() (the exit line), in the
    // character set the screen was drawn in.
    std::string ShellText(std::string_view utf8) const;

    // TDisplay
    TPoint Size() const override { return size_; }
    void Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) override;
    void Invalidate() override { valid_ = false; }
    void SetTitle(std::string_view utf8) override;

    // TInputSource
    TEvent WaitEvent(int timeoutMs) override;

  private:
    bool Fail(std::string reason);
    // Takes back the signal handlers and the resize pipe that Open() set up.
    void ReleaseSignals();
    void ReadSize();
    bool ReadInput(int64_t nowMs);
    // The terminal's answer to the version query; true when it changes how
    // frames are written (the writer is then a new one, knowing nothing
    // of what it sent before).
    bool TakeVersion(std::string_view reply);
    // The answers the decoder has read so far; true as TakeVersion.
    bool TakeAnswers();
    // Before a frame goes out, while the answers are awaited: what the
    // terminal has sent already, read without waiting (keys typed ahead stay
    // queued); true as TakeVersion.
    bool TakeArrivedInput();
    // Bytes that go out with the next frame, or before the program waits.
    void FlushPending();
    // Before the terminal is given back: the answers to the queries at
    // start, if they are not in yet.
    void AwaitAnswers();
    std::string BuildRestoreBytes() const;

    bool open_ = false;
    std::string error_;
    void* terminfo_ = nullptr;  // the TERMINAL that setupterm() made
    termios savedModes_{};
    termios programModes_{};
    int resizePipe_[2] = {-1, -1};
    bool mouse_ = false;
    bool answerAwaited_ = false;  // the queries at start, until answered
    // For the terminal, not yet sent: the title, which goes out in one
    // write with the frame after it.
    std::string pending_;
    TTerminalCaps caps_;
    TTitleCodes title_;
    TCursesWriter writer_;

    TPoint size_;
    TScreenBuffer shown_;
    bool valid_ = false;
    TKeyDecoder decoder_;
};
