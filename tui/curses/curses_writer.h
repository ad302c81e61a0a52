// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tui/core/cell.h"
#include "tui/core/geometry.h"
#include "tui/core/terminal.h"
#include "tui/curses/terminal_caps.h"

// Encodes screen cells as the bytes the terminal understands, from what the
// terminal can do (TTerminalCaps) and nothing else: the bytes of a frame are
// a function of the capabilities, the cells and what the writer sent
// before. It keeps track of where the terminal's
// cursor is and which colours are set, so a changed cell costs only its
// character when the cursor is already there, and nothing is reset after an
// update (ncurses' doupdate() puts the attributes back to normal after every
// update, which alone costs more than a whole toggled check box).
// Text for a terminal without UTF-8, spelt as the screen spells it (Ä as
// Ae, a line as - or |, anything else it cannot show as ?); line breaks
// and tabs stay. For what is written outside the screen: the exit line.
std::string AsciiText(std::string_view utf8);

class TCursesWriter {
  public:
    TCursesWriter() = default;
    explicit TCursesWriter(TTerminalCaps caps);
    // Cursor position and attributes of the terminal are unknown from now on.
    void Forget();

    // Appends what turns `shown` into `screen` on a terminal of cols x rows;
    // with shown == nullptr every cell is sent.
    void Frame(const TScreenBuffer& screen, const TScreenBuffer* shown, int cols, int rows,
               std::string& out);
    void Cursor(TPoint where, TCursorShape shape, int cols, int rows, std::string& out);
    // Normal attributes, normal character set, visible cursor.
    std::string Normal() const;

  private:
    void FrameCells(const TScreenBuffer& screen, const TScreenBuffer* shown, int cols, int rows,
                    std::string& out);
    void MoveTo(int x, int y, const TScreenBuffer& screen, std::string& out);
    // Moves the cursor by the shortest of the sequences that work from
    // anywhere: none, one step back, an address.
    void Place(int x, int y, std::string& out);
    // sgr0: normal attributes, and with some terminals the normal character set.
    void ResetAttr(std::string& out);
    // `blank`: the cell is a blank, whose foreground does not show.
    void SetAttr(TAttr attr, std::string& out, bool blank = false);
    void SetCharSet(bool alternate, std::string& out);
    void PutChar(char32_t ch, std::string& out);
    // Without UTF-8: the frame as the terminal can show it, one ASCII or
    // line-drawing character a cell, letters it lacks spelt out (Ä as Ae);
    // where a column of its own is kept for the cursor's sake.
    TScreenBuffer Narrow(const TScreenBuffer& screen, std::vector<int>* columns) const;
    void Put(const TCell& cell, std::string& out);
    // The character as the terminal may get it: printable, one cell wide.
    char32_t Safe(char32_t ch) const;
    void Advance(int n);

    TTerminalCaps caps_;
    // Where the 16 colours are drawn in the 256-colour palette, if they are.
    std::optional<std::array<int, 16>> vga_;
    bool sgr0Resets_ = false;
    std::string repTail_;  // rep without its leading character: the count part
    // Without UTF-8: where each cell of the last frame went on the terminal
    // (spelt-out letters move what follows them), for the cursor.
    std::vector<int> columns_;
    int columnsWidth_ = 0;
    mutable char32_t safeFrom_ = U' ';  // the last character made safe, and what it became
    mutable char32_t safeTo_ = U' ';
    char32_t encodedFrom_ = U' ';  // the last character encoded, and its UTF-8 bytes
    std::string encoded_ = " ";

    int cx_ = -1;  // where the terminal's cursor is, -1 if not known
    int cy_ = -1;
    int cols_ = 0;
    int rows_ = 0;
    bool wrapPending_ = false;  // after the last column, the next character goes to the next row
    int attr_ = -1;             // the TAttr set on the terminal, -1 if not known
    int fg_ = -1;
    int bg_ = -1;
    bool boldOn_ = false;
    int acs_ = -1;  // alternate character set: 1 on, 0 off, -1 not known
    bool shapeKnown_ = false;
    TCursorShape shape_ = TCursorShape::Hidden;
};
