#include "tui/curses/curses_writer.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "text/utf8.h"
#include "tui/curses/curses_terminfo.h"

namespace {

// The PC's colour numbers in ANSI order: PC 1 is blue, ANSI 1 is red.
constexpr int kPcToAnsi[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                              COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

int AnsiColor(int pc) {
    return kPcToAnsi[pc & 7] + (pc & 8);
}

// Rough brightness of a PC colour, for terminals without colours.
int Brightness(int pc) {
    constexpr int level[8] = {0, 1, 3, 4, 2, 2, 4, 6};
    return level[pc & 7] + ((pc & 8) ? 3 : 0);
}

// The line-drawing letter (VT100 alternate character set) that stands for a
// box-drawing or block character when the locale cannot carry Unicode; 0 if
// there is none.
char AcsFor(char32_t ch) {
    static constexpr struct {
        std::u32string_view chars;
        char acs;
    } kTable[] = {
        {U"─═", 'q'},   {U"│║", 'x'},    {U"┌╔╒╓", 'l'}, {U"┐╗╕╖", 'k'}, {U"└╚╘╙", 'm'},
        {U"┘╝╛╜", 'j'}, {U"├╠╞╟", 't'},  {U"┤╣╡╢", 'u'}, {U"┬╦╤╥", 'w'}, {U"┴╩╧╨", 'v'},
        {U"┼╬╪╫", 'n'}, {U"█▀▄▌▐", '0'}, {U"▓▒", 'a'},   {U"░", 'h'},    {U"■·∙•", '~'},
        {U"♦", '`'},    {U"°", 'f'},     {U"±", 'g'},    {U"≤", 'y'},    {U"≥", 'z'},
        {U"π", '{'},    {U"£", '}'},     {U"▲", '-'},    {U"▼", '.'},    {U"►→", '+'},
        {U"◄←", ','},
    };
    for (const auto& entry : kTable)
        if (entry.chars.find(ch) != std::u32string_view::npos)
            return entry.acs;
    return 0;
}

// Whatever a view put into a cell, the terminal gets one printable character
// one cell wide: controls never reach it raw.
char32_t DisplaySafe(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F)
        return ch;
    std::string utf8;
    AppendUtf8(utf8, ch);
    const std::u32string shown = DecodeForDisplay(utf8);
    return shown.size() == 1 ? shown[0] : U'\uFFFD';
}

// Two ANSI attribute sequences (ESC [ ... m) as one: ESC [ 97 m ESC [ 46 m
// becomes ESC [ 97 ; 46 m. Anything else stays as it is.
std::string JoinSgr(const std::string& a, const std::string& b) {
    const auto isSgr = [](const std::string& s) {
        if (s.size() < 4 || s[0] != '\x1B' || s[1] != '[' || s.back() != 'm')
            return false;
        for (size_t i = 2; i + 1 < s.size(); ++i)
            if (!((s[i] >= '0' && s[i] <= '9') || s[i] == ';'))
                return false;
        return true;
    };
    if (!isSgr(a) || !isSgr(b))
        return a + b;
    return a.substr(0, a.size() - 1) + ";" + b.substr(2);
}

// A cell costs one byte if it is ASCII and needs no change of attributes.
bool IsCheap(const TCell& c, int attr) {
    return c.attr == attr && c.ch >= 0x20 && c.ch < 0x7F;
}

}  // namespace

void TCursesWriter::Init(bool utf8) {
    utf8_ = utf8;
    colors_ = std::max(0, TerminfoNumber("colors"));
    autoMargin_ = TerminfoFlag("am");
    lateWrap_ = TerminfoFlag("xenl");
    cup_ = TerminfoString("cup");
    cub1_ = TerminfoString("cub1");
    sgr0_ = TerminfoString("sgr0");
    setaf_ = TerminfoString("setaf");
    setab_ = TerminfoString("setab");
    if (setaf_.empty() || setab_.empty())
        colors_ = 0;
    bold_ = TerminfoString("bold");
    rev_ = TerminfoString("rev");
    smacs_ = TerminfoString("smacs");
    rmacs_ = TerminfoString("rmacs");
    civis_ = TerminfoString("civis");
    cnorm_ = TerminfoString("cnorm");
    cvvis_ = TerminfoString("cvvis");
    rep_ = TerminfoString("rep");
    repTail_ = rep_.starts_with("%p1%c") ? rep_.substr(5) : std::string();
    // tmux (3.3 tested) repeats only an ASCII character and ignores the repeat
    // after any other; GNU screen has no repeat at all. Inside them a TERM
    // that claims xterm still offers it, and the rows would come out short,
    // so there a non-ASCII run goes out character by character.
    if (std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr)
        repTail_.clear();
    // Whether sgr0 also leaves the line-drawing set (xterm's does: ESC ( B).
    sgr0Resets_ = !rmacs_.empty() && sgr0_.find(rmacs_) != std::string::npos;
    if (cvvis_.empty())
        cvvis_ = cnorm_;
    Forget();
}

void TCursesWriter::Forget() {
    cx_ = cy_ = -1;
    wrapPending_ = false;
    attr_ = -1;
    fg_ = bg_ = -1;
    boldOn_ = false;
    acs_ = -1;
    shapeKnown_ = false;
}

std::string TCursesWriter::Normal() const {
    std::string s = sgr0_;
    if (!utf8_)
        s += rmacs_;
    return s + cnorm_;
}

void TCursesWriter::ResetAttr(std::string& out) {
    out += sgr0_;
    fg_ = bg_ = -1;
    boldOn_ = false;
    acs_ = sgr0Resets_ ? 0 : -1;
}

void TCursesWriter::SetAttr(TAttr attr, std::string& out) {
    if (attr_ == attr)
        return;
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x0F;
    if (colors_ >= 8) {
        int f = AnsiColor(fg);
        int b = AnsiColor(bg);
        bool bold = false;
        if (colors_ < 16) {
            // Eight colours: a bright foreground is bold, a bright background
            // gives way to its normal colour.
            bold = (fg & 8) != 0;
            f &= 7;
            b &= 7;
        }
        if (attr_ < 0 || (boldOn_ && !bold))
            ResetAttr(out);
        if (bold && !boldOn_) {
            out += bold_;
            boldOn_ = true;
        }
        const std::string fore = fg_ != f ? TerminfoParam(setaf_, f) : std::string();
        const std::string back = bg_ != b ? TerminfoParam(setab_, b) : std::string();
        out += JoinSgr(fore, back);
        fg_ = f;
        bg_ = b;
    } else {
        // No colours: light backgrounds (menus, dialogs, selections) in
        // reverse video, bright text in bold.
        const bool reverse = Brightness(bg) > Brightness(fg);
        const bool bright = !reverse && (fg & 8) != 0;
        ResetAttr(out);
        if (reverse)
            out += rev_;
        if (bright)
            out += bold_;
    }
    attr_ = attr;
}

void TCursesWriter::PutChar(char32_t ch, std::string& out) {
    if (utf8_) {
        AppendUtf8(out, ch);
        return;
    }
    char byte = ch < 0x80 ? static_cast<char>(ch) : '?';
    bool alternate = false;
    if (ch >= 0x80) {
        // Where the terminal has no such set, ncurses' table holds an ASCII
        // stand-in (+ - |) without the alternate-set bit.
        if (const char letter = AcsFor(ch)) {
            const chtype mapped = NCURSES_ACS(letter);
            const auto c = static_cast<unsigned char>(mapped & A_CHARTEXT);
            if (c >= 0x20 && c < 0x7F) {
                byte = static_cast<char>(c);
                alternate = (mapped & A_ALTCHARSET) != 0 && !smacs_.empty();
            }
        }
    }
    SetCharSet(alternate, out);
    out.push_back(byte);
}

void TCursesWriter::SetCharSet(bool alternate, std::string& out) {
    if (acs_ == (alternate ? 1 : 0))
        return;
    out += alternate ? smacs_ : rmacs_;
    acs_ = alternate ? 1 : 0;
}

void TCursesWriter::Put(const TCell& cell, std::string& out) {
    SetAttr(cell.attr, out);
    PutChar(DisplaySafe(cell.ch), out);
    Advance(1);
}

void TCursesWriter::Advance(int n) {
    cx_ += n;
    if (cx_ < cols_)
        return;
    // Past the last column: terminals with auto margins and the late wrap
    // (xenl: xterm and its kin, the linux console, screen, tmux) keep the
    // cursor there and wrap before the next character; anywhere else the
    // place is not known.
    if (autoMargin_ && lateWrap_) {
        wrapPending_ = true;
        cx_ = cols_ - 1;
    } else {
        cx_ = cy_ = -1;
    }
}

void TCursesWriter::MoveTo(int x, int y, const TScreenBuffer& screen, std::string& out) {
    if (wrapPending_) {
        wrapPending_ = false;
        if (x == 0 && y == cy_ + 1 && y < rows_) {
            cx_ = 0;
            cy_ = y;
            return;
        }
        // Still in the last column, or already on the next row.
        cx_ = cy_ = -1;
    }
    // A few unchanged cells in between are cheaper to send again than a
    // cursor address, if they need no change of attributes.
    if (cy_ == y && cx_ >= 0 && x > cx_ && x - cx_ <= 4) {
        bool cheap = true;
        for (int i = cx_; i < x && cheap; ++i) cheap = IsCheap(screen.At(i, y), attr_);
        if (cheap) {
            for (int i = cx_; i < x; ++i) out.push_back(static_cast<char>(screen.At(i, y).ch));
            cx_ = x;
            return;
        }
    }
    Place(x, y, out);
}

void TCursesWriter::Place(int x, int y, std::string& out) {
    if (cx_ == x && cy_ == y)
        return;
    if (cy_ == y && cx_ == x + 1 && !cub1_.empty())
        out += cub1_;
    else
        out += TerminfoParam(cup_, y, x);
    cx_ = x;
    cy_ = y;
}

void TCursesWriter::Frame(const TScreenBuffer& screen, const TScreenBuffer* shown, int cols,
                          int rows, std::string& out) {
    cols_ = cols;
    rows_ = rows;
    const bool all = shown == nullptr || shown->Size() != screen.Size();
    const int w = std::min(screen.Width(), cols);
    const int h = std::min(screen.Height(), rows);
    // Without the late wrap, the bottom right cell would scroll the screen up
    // by a line.
    const auto scrolls = [&](int x, int y) {
        return autoMargin_ && !lateWrap_ && x == cols - 1 && y == rows - 1;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const TCell& c = screen.At(x, y);
            if ((!all && c == shown->At(x, y)) || scrolls(x, y))
                continue;
            MoveTo(x, y, screen, out);
            // A run of one character (the desktop pattern, blanks in dialogs,
            // menu bar and status line) goes as the character and a repeat
            // count when that is shorter.
            int run = 1;
            const char32_t ch = DisplaySafe(c.ch);
            const bool ascii = ch >= 0x20 && ch < 0x7F;
            if (!rep_.empty() && (ascii || (utf8_ && !repTail_.empty()))) {
                while (x + run < w && screen.At(x + run, y) == c &&
                       (all || !(shown->At(x + run, y) == c)) && !scrolls(x + run, y))
                    ++run;
            }
            std::string repeat;
            if (run > 1) {
                std::string one;
                AppendUtf8(one, ch);
                // xterm's repeat (ESC [ n b) repeats the last character
                // printed, whatever its length; the terminfo string can only
                // name a single byte, so a longer one goes first on its own.
                repeat = ascii ? TerminfoParam(rep_, static_cast<int>(ch), run)
                               : one + TerminfoParam(repTail_, 0, run);
                if (repeat.empty() || repeat.size() >= one.size() * run)
                    repeat.clear();
            }
            if (!repeat.empty()) {
                SetAttr(c.attr, out);
                if (!utf8_)
                    SetCharSet(false, out);
                out += repeat;
                Advance(run);
                x += run - 1;
            } else {
                Put(c, out);
            }
        }
}

void TCursesWriter::Cursor(TPoint where, TCursorShape shape, int cols, int rows, std::string& out) {
    const bool inside = where.x >= 0 && where.y >= 0 && where.x < cols && where.y < rows;
    if (!inside)
        shape = TCursorShape::Hidden;
    if (!shapeKnown_ || shape != shape_) {
        out += shape == TCursorShape::Hidden  ? civis_
               : shape == TCursorShape::Block ? cvvis_
                                              : cnorm_;
        shape_ = shape;
        shapeKnown_ = true;
    }
    // A hidden cursor stays wherever the last cell left it.
    if (shape == TCursorShape::Hidden)
        return;
    if (wrapPending_) {
        wrapPending_ = false;
        cx_ = cy_ = -1;
    }
    Place(where.x, where.y, out);
}
