#pragma once

#include <string>

#include "tui/core/cell.h"
#include "tui/core/geometry.h"
#include "tui/core/terminal.h"

// Encodes screen cells as the bytes the terminal understands, using the
// terminfo entry ncurses loaded. It keeps track of where the terminal's
// cursor is and which colours are set, so a changed cell costs only its
// character when the cursor is already there, and nothing is reset after an
// update (ncurses' doupdate() puts the attributes back to normal after every
// update, which alone costs more than a whole toggled check box).
class TCursesWriter {
  public:
    // Reads the capabilities; call after ncurses has set up the terminal.
    void Init(bool utf8);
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
    void MoveTo(int x, int y, const TScreenBuffer& screen, std::string& out);
    // Moves the cursor by the shortest of the sequences that work from
    // anywhere: none, one step back, an address.
    void Place(int x, int y, std::string& out);
    // sgr0: normal attributes, and with some terminals the normal character set.
    void ResetAttr(std::string& out);
    void SetAttr(TAttr attr, std::string& out);
    void SetCharSet(bool alternate, std::string& out);
    void PutChar(char32_t ch, std::string& out);
    void Put(const TCell& cell, std::string& out);
    void Advance(int n);

    bool utf8_ = true;
    int colors_ = 0;
    bool autoMargin_ = true;
    bool lateWrap_ = true;
    bool sgr0Resets_ = false;
    std::string cup_, cub1_, sgr0_, setaf_, setab_, bold_, rev_, smacs_, rmacs_;
    std::string civis_, cnorm_, cvvis_, rep_;
    std::string repTail_;  // rep without its leading character: the count part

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
