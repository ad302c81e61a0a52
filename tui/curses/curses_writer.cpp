// SPDX-License-Identifier: MIT
#include "tui/curses/curses_writer.h"
#include "text/display.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "text/utf8.h"
#include "tui/curses/curses_terminfo.h"
#include "tui/curses/palette_256.h"

namespace {

constexpr std::array<int, 16> kVgaIn256 = VgaIn256();

// The PC's colour numbers in ANSI order: PC 1 is blue, ANSI 1 is red.
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int AnsiColor(int pc) {
    return kPcToAnsi[pc & 7] + (pc & 8);
}

// Rough brightness of a PC colour, for terminals without colours.
int Brightness(int pc) {
    constexpr int level[8] = {0, 1, 3, 4, 2, 2, 4, 6};
    return level[pc & 7] + ((pc & 8) ? 3 : 0);
}

// How a line, block or shade character is drawn when the locale cannot
// carry Unicode: with the VT100 line-drawing letter `Acs` where the
// terminal's acsc declares it, else with the ASCII character `Ascii`. Blocks
// (Ascii 0) are half or whole cells of their colour, which a blank with that
// colour as its background shows on every terminal; the line set's block
// ("0") is missing from xterm's and vt100's acsc, and where it is there it
// turns a half-block button shadow into a bar all the same.
// Shades all take the checkerboard ("a", in every VT100 set): the "board"
// of the terminfo tables ("h") is the newline symbol in the VT100 set
// itself, which xterm draws as a missing-glyph box.
struct TGlyph {
    std::u32string_view Chars;
    char Acs;
    char Ascii;
};
constexpr TGlyph kGlyphs[] = {
    {U"─═", 'q', '-'},   {U"│║", 'x', '|'},   {U"┌╔╒╓", 'l', '+'}, {U"┐╗╕╖", 'k', '+'},
    {U"└╚╘╙", 'm', '+'}, {U"┘╝╛╜", 'j', '+'}, {U"├╠╞╟", 't', '+'}, {U"┤╣╡╢", 'u', '+'},
    {U"┬╦╤╥", 'w', '+'}, {U"┴╩╧╨", 'v', '+'}, {U"┼╬╪╫", 'n', '+'}, {U"█▀▄▌▐", 0, 0},
    {U"░", 'a', ':'},    {U"▒▓", 'a', '#'},   {U"■", '~', '#'},    {U"·∙•", '~', 'o'},
    {U"♦", '`', '+'},    {U"°", 'f', '\''},   {U"±", 'g', '#'},    {U"≤", 'y', '<'},
    {U"≥", 'z', '>'},    {U"π", '{', '*'},    {U"£", '}', 'f'},    {U"▲", '-', '^'},
    {U"▼", '.', 'v'},    {U"►→", '+', '>'},   {U"◄←", ',', '<'},
};

const TGlyph* GlyphFor(char32_t ch) {
    if (ch < 0x80)
        return nullptr;
    for (const auto& entry : kGlyphs)
        if (entry.Chars.find(ch) != std::u32string_view::npos)
            return &entry;
    return nullptr;
}

bool IsBlock(const TGlyph* g) {
    return g != nullptr && g->Ascii == 0;
}

// A letter the terminal cannot show without UTF-8, as it is written without
// its accent: the umlauts and ß in their usual two-letter forms, the others
// as their base letter. Empty where there is no such form.
std::string_view SpeltOut(char32_t ch) {
    static constexpr struct {
        char32_t Ch;
        std::string_view Ascii;
    } kTable[] = {
        {U'Ä', "Ae"}, {U'Ö', "Oe"}, {U'Ü', "Ue"}, {U'ä', "ae"}, {U'ö', "oe"}, {U'ü', "ue"},
        {U'ß', "ss"}, {U'ẞ', "SS"}, {U'Æ', "AE"}, {U'æ', "ae"}, {U'À', "A"},  {U'Á', "A"},
        {U'Â', "A"},  {U'Ã', "A"},  {U'Å', "A"},  {U'à', "a"},  {U'á', "a"},  {U'â', "a"},
        {U'ã', "a"},  {U'å', "a"},  {U'Ç', "C"},  {U'ç', "c"},  {U'È', "E"},  {U'É', "E"},
        {U'Ê', "E"},  {U'Ë', "E"},  {U'è', "e"},  {U'é', "e"},  {U'ê', "e"},  {U'ë', "e"},
        {U'Ì', "I"},  {U'Í', "I"},  {U'Î', "I"},  {U'Ï', "I"},  {U'ì', "i"},  {U'í', "i"},
        {U'î', "i"},  {U'ï', "i"},  {U'Ñ', "N"},  {U'ñ', "n"},  {U'Ò', "O"},  {U'Ó', "O"},
        {U'Ô', "O"},  {U'Õ', "O"},  {U'ò', "o"},  {U'ó', "o"},  {U'ô', "o"},  {U'õ', "o"},
        {U'Ù', "U"},  {U'Ú', "U"},  {U'Û', "U"},  {U'ù', "u"},  {U'ú', "u"},  {U'û', "u"},
        {U'ÿ', "y"},  {U'¿', "?"},  {U'¡', "!"},  {U'«', "<<"}, {U'»', ">>"}, {U'\u00A0', " "},
    };
    for (const auto& entry : kTable)
        if (entry.Ch == ch)
            return entry.Ascii;
    return {};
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
    if (a.empty() || b.empty() || !isSgr(a) || !isSgr(b))
        return a + b;
    return a.substr(0, a.size() - 1) + ";" + b.substr(2);
}

// A cell costs one byte if it is ASCII and needs no change of attributes.
bool IsCheap(const TCell& c, int attr) {
    return c.Attr == attr && c.Ch >= 0x20 && c.Ch < 0x7F;
}

}  // namespace

std::string AsciiText(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const size_t len = Utf8SequenceLength(utf8, i);
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const char32_t ch =
            len == 1 ? (lead < 0x80 ? lead : U'\uFFFD') : Utf8CodePoint(utf8.substr(i, len));
        i += len;
        if ((ch >= 0x20 && ch < 0x7F) || ch == U'\n' || ch == U'\t') {
            out.push_back(static_cast<char>(ch));
        } else if (const std::string_view spelt = SpeltOut(ch); !spelt.empty()) {
            out += spelt;
        } else if (const TGlyph* g = GlyphFor(ch)) {
            out.push_back(IsBlock(g) ? ' ' : g->Ascii);
        } else {
            out.push_back('?');
        }
    }
    return out;
}

TCursesWriter::TCursesWriter(TTerminalCaps caps) : caps_(std::move(caps)) {
    if (caps_.Setaf.empty() || caps_.Setab.empty())
        caps_.Colors = 0;
    repTail_ = caps_.Rep.starts_with("%p1%c") ? caps_.Rep.substr(5) : std::string();
    // Where a repeated non-ASCII character may not be repeated (tmux), the
    // row would come out short: such a run goes out character by character.
    if (!caps_.RepeatsAnyCharacter)
        repTail_.clear();
    // Whether sgr0 also leaves the line-drawing set (xterm's does: ESC ( B).
    sgr0Resets_ = !caps_.Rmacs.empty() && caps_.Sgr0.find(caps_.Rmacs) != std::string::npos;
    if (caps_.Cvvis.empty())
        caps_.Cvvis = caps_.Cnorm;
    if (caps_.VgaPalette && caps_.Colors >= 256)
        vga_ = kVgaIn256;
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
    std::string s = caps_.Sgr0;
    if (!caps_.Utf8)
        s += caps_.Rmacs;
    return s + caps_.Cnorm;
}

void TCursesWriter::ResetAttr(std::string& out) {
    out += caps_.Sgr0;
    fg_ = bg_ = -1;
    boldOn_ = false;
    acs_ = sgr0Resets_ ? 0 : -1;
}

void TCursesWriter::SetAttr(TAttr attr, std::string& out, bool blank) {
    if (attr_ == attr)
        return;
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x0F;
    if (caps_.Colors >= 8) {
        int f = AnsiColor(fg);
        int b = AnsiColor(bg);
        bool bold = false;
        if (vga_) {
            f = (*vga_)[static_cast<size_t>(fg)];
            b = (*vga_)[static_cast<size_t>(bg)];
        } else if (caps_.Colors < 16) {
            // Eight colours: a bright foreground is bold, a bright background
            // gives way to its normal colour.
            bold = (fg & 8) != 0;
            f &= 7;
            b &= 7;
        }
        if (blank && attr_ >= 0) {
            // A blank shows its background only: the pen keeps its
            // foreground (and bold) for the next character that needs them.
            if (bg_ != b)
                out += TerminfoParam(caps_.Setab, b);
            bg_ = b;
            attr_ = (attr_ & 0x0F) | (attr & 0xF0);
            return;
        }
        std::string sgr;
        if (attr_ < 0 || (boldOn_ && !bold))
            ResetAttr(out);
        if (bold && !boldOn_) {
            sgr = caps_.Bold;
            boldOn_ = true;
        }
        // One sequence for bold and both colours where the terminal's are
        // all of the ANSI kind: ESC [ 1 ; 37 ; 46 m.
        if (fg_ != f)
            sgr = JoinSgr(sgr, TerminfoParam(caps_.Setaf, f));
        if (bg_ != b)
            sgr = JoinSgr(sgr, TerminfoParam(caps_.Setab, b));
        out += sgr;
        fg_ = f;
        bg_ = b;
    } else {
        // No colours: light backgrounds (menus, dialogs, selections) in
        // reverse video, bright text in bold.
        const bool reverse = Brightness(bg) > Brightness(fg);
        const bool bright = !reverse && (fg & 8) != 0;
        ResetAttr(out);
        if (reverse)
            out += caps_.Rev;
        if (bright)
            out += caps_.Bold;
    }
    attr_ = attr;
}

void TCursesWriter::PutChar(char32_t ch, std::string& out) {
    if (caps_.Utf8) {
        if (ch < 0x80) {
            out.push_back(static_cast<char>(ch));
            return;
        }
        // As with Safe(): the same few characters over and over.
        if (ch != encodedFrom_) {
            encodedFrom_ = ch;
            encoded_.clear();
            AppendUtf8(encoded_, ch);
        }
        out += encoded_;
        return;
    }
    char byte = ch < 0x80 ? static_cast<char>(ch) : '?';
    bool alternate = false;
    if (const TGlyph* g = GlyphFor(ch)) {
        const TTerminalCaps::TLineGlyph line =
            g->Acs != 0 ? caps_.LineSet[static_cast<size_t>(g->Acs)] : TTerminalCaps::TLineGlyph{};
        if (line.Byte != 0) {
            byte = line.Byte;
            alternate = line.Alternate && !caps_.Smacs.empty();
        } else {
            byte = IsBlock(g) ? ' ' : g->Ascii;
        }
    }
    SetCharSet(alternate, out);
    out.push_back(byte);
}

void TCursesWriter::SetCharSet(bool alternate, std::string& out) {
    if (acs_ == (alternate ? 1 : 0))
        return;
    out += alternate ? caps_.Smacs : caps_.Rmacs;
    acs_ = alternate ? 1 : 0;
}

char32_t TCursesWriter::Safe(char32_t ch) const {
    if (ch >= 0x20 && ch < 0x7F)
        return ch;
    // Screens repeat few characters many times (the desktop's pattern,
    // the frames' lines): the last one asked for is answered at once.
    if (ch != safeFrom_) {
        safeFrom_ = ch;
        safeTo_ = DisplaySafe(ch);
    }
    return safeTo_;
}

void TCursesWriter::Put(const TCell& cell, std::string& out) {
    const char32_t ch = Safe(cell.Ch);
    SetAttr(cell.Attr, out, ch == U' ');
    PutChar(ch, out);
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
    if (caps_.AutoMargin && caps_.LateWrap) {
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
    // Not while the line-drawing set is on (or may be): the letters would
    // come out as lines and shades.
    if (cy_ == y && cx_ >= 0 && x > cx_ && x - cx_ <= 4 && (caps_.Utf8 || acs_ == 0)) {
        bool cheap = true;
        for (int i = cx_; i < x && cheap; ++i) cheap = IsCheap(screen.At(i, y), attr_);
        if (cheap) {
            for (int i = cx_; i < x; ++i) out.push_back(static_cast<char>(screen.At(i, y).Ch));
            cx_ = x;
            return;
        }
    }
    Place(x, y, out);
}

void TCursesWriter::Place(int x, int y, std::string& out) {
    if (cx_ == x && cy_ == y)
        return;
    if (cy_ == y && cx_ == x + 1 && !caps_.Cub1.empty())
        out += caps_.Cub1;
    else
        out += TerminfoParam(caps_.Cup, y, x);
    cx_ = x;
    cy_ = y;
}

TScreenBuffer TCursesWriter::Narrow(const TScreenBuffer& screen, std::vector<int>* columns) const {
    const int w = screen.Width();
    TScreenBuffer narrow(w, screen.Height());
    if (columns != nullptr)
        columns->assign(static_cast<size_t>(w) * screen.Height(), 0);
    for (int y = 0; y < screen.Height(); ++y) {
        // A letter spelt out takes a column more; the next blank on the row
        // that no word needs (one of several, or one before a line or the
        // edge) gives it back, so frames and columns further on keep their
        // place. A line that comes first takes its own column back from the
        // word before it, which loses its last letters ("Netzwerkueberblic"
        // in a box it filled): a frame broken by a column is worse.
        int to = 0;
        int owed = 0;
        for (int x = 0; x < w; ++x) {
            const TCell& cell = screen.At(x, y);
            const char32_t ch = Safe(cell.Ch);
            if (owed > 0 && GlyphFor(ch) != nullptr) {
                to -= owed;
                owed = 0;
            }
            if (columns != nullptr)
                (*columns)[static_cast<size_t>(y) * w + x] = std::min(to, w - 1);
            if (ch == U' ' && owed > 0) {
                const char32_t next = x + 1 < w ? Safe(screen.At(x + 1, y).Ch) : U' ';
                if (next == U' ' || GlyphFor(next) != nullptr) {
                    --owed;
                    continue;
                }
            }
            if (IsBlock(GlyphFor(ch))) {
                // Its colour on a blank.
                const int fg = cell.Attr & 0x0F;
                if (to < w)
                    narrow.At(to, y) = {U' ', static_cast<TAttr>(fg << 4 | fg)};
                ++to;
                continue;
            }
            std::string_view spelt = SpeltOut(ch);
            if (ch < 0x80 || GlyphFor(ch) != nullptr || spelt.empty()) {
                if (to < w)
                    narrow.At(to, y) = {ch, cell.Attr};
                ++to;
                continue;
            }
            for (const char c : spelt) {
                if (to < w)
                    narrow.At(to, y) = {static_cast<char32_t>(c), cell.Attr};
                ++to;
            }
            owed += static_cast<int>(spelt.size()) - 1;
        }
    }
    return narrow;
}

void TCursesWriter::Frame(const TScreenBuffer& screen, const TScreenBuffer* shown, int cols,
                          int rows, std::string& out) {
    if (!caps_.Utf8) {
        const TScreenBuffer narrow = Narrow(screen, &columns_);
        columnsWidth_ = screen.Width();
        if (shown == nullptr) {
            FrameCells(narrow, nullptr, cols, rows, out);
        } else {
            const TScreenBuffer narrowShown = Narrow(*shown, nullptr);
            FrameCells(narrow, &narrowShown, cols, rows, out);
        }
        return;
    }
    FrameCells(screen, shown, cols, rows, out);
}

void TCursesWriter::FrameCells(const TScreenBuffer& screen, const TScreenBuffer* shown, int cols,
                               int rows, std::string& out) {
    cols_ = cols;
    rows_ = rows;
    const bool all = shown == nullptr || shown->Size() != screen.Size();
    // A whole frame in one allocation: three bytes a cell is the desktop's
    // pattern without a repeat, and the colour changes fit in the rest.
    if (all)
        out.reserve(out.size() + static_cast<size_t>(cols) * rows * 4);
    const int w = std::min(screen.Width(), cols);
    const int h = std::min(screen.Height(), rows);
    // Without the late wrap, the bottom right cell would scroll the screen up
    // by a line.
    const auto scrolls = [&](int x, int y) {
        return caps_.AutoMargin && !caps_.LateWrap && x == cols - 1 && y == rows - 1;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const TCell& c = screen.At(x, y);
            if ((!all && c == shown->At(x, y)) || scrolls(x, y))
                continue;
            const char32_t ch = Safe(c.Ch);
            const bool ascii = ch >= 0x20 && ch < 0x7F;
            const bool repeatable =
                !caps_.Rep.empty() && (ascii || (caps_.Utf8 && !repTail_.empty()));
            // Most cells of a whole frame follow the one before in its
            // colours: only their character goes out.
            if (!repeatable && caps_.Utf8 && c.Attr == attr_ && cx_ == x && cy_ == y &&
                !wrapPending_) {
                PutChar(ch, out);
                Advance(1);
                continue;
            }
            MoveTo(x, y, screen, out);
            // A run of one character (the desktop pattern, blanks in dialogs,
            // menu bar and status line) goes as the character and a repeat
            // count when that is shorter.
            int run = 1;
            if (repeatable) {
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
                repeat = ascii ? TerminfoParam(caps_.Rep, static_cast<int>(ch), run)
                               : one + TerminfoParam(repTail_, 0, run);
                if (repeat.empty() || repeat.size() >= one.size() * run)
                    repeat.clear();
            }
            if (!repeat.empty()) {
                SetAttr(c.Attr, out, ch == U' ');
                if (!caps_.Utf8)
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
    const bool inside = where.X >= 0 && where.Y >= 0 && where.X < cols && where.Y < rows;
    if (!inside)
        shape = TCursorShape::Hidden;
    if (!shapeKnown_ || shape != shape_) {
        out += shape == TCursorShape::Hidden  ? caps_.Civis
               : shape == TCursorShape::Block ? caps_.Cvvis
                                              : caps_.Cnorm;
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
    if (!caps_.Utf8 && columnsWidth_ > where.X &&
        columns_.size() > static_cast<size_t>(where.Y) * columnsWidth_ + where.X)
        where.X = columns_[static_cast<size_t>(where.Y) * columnsWidth_ + where.X];
    Place(where.X, where.Y, out);
}
