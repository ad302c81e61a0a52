// SPDX-License-Identifier: MIT
#include "tests/screens/svg_screen.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "tests/support/term_session.h"
#include "text/utf8.h"

namespace {

constexpr int kCellWidth = 9;
constexpr int kCellHeight = 18;
constexpr int kFontSize = 15;
// Where the text's base line sits in its cell.
constexpr int kBaseline = 14;

// The classic text-mode colours, in the terminal's (ANSI) order: red is 1,
// blue 4, brown 3; the bright half repeats them lighter.
constexpr std::array<const char*, 16> kPalette = {
    "#000000", "#aa0000", "#00aa00", "#aa5500", "#0000aa", "#aa00aa", "#00aaaa", "#aaaaaa",
    "#555555", "#ff5555", "#55ff55", "#ffff55", "#5555ff", "#ff55ff", "#55ffff", "#ffffff"};

const char* Colour(int index, int fallback) {
    if (index < 0) {
        index = fallback;
    }
    if (index > 15) {
        // A colour off the 16 would be drawn wrong in the picture; say so
        // rather than guess.
        throw std::runtime_error("colour " + std::to_string(index) + " is not one of the 16");
    }
    return kPalette[static_cast<size_t>(index)];
}

void AppendEscaped(std::string& out, char32_t c) {
    switch (c) {
        case U'&':
            out += "&amp;";
            break;
        case U'<':
            out += "&lt;";
            break;
        case U'>':
            out += "&gt;";
            break;
        default:
            // Control characters are not allowed in XML; the program draws
            // none, but a picture must stay well-formed whatever it shows.
            if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
                out += "&#xfffd;";
            } else {
                AppendUtf8(out, c);
            }
    }
}

std::string Format(const char* fmt, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

struct TCellView {
    char32_t Ch;
    const char* Fg;
    const char* Bg;
    bool Bold;
};

std::vector<TCellView> RowCells(const TTermSession& s, int y, const TSvgOptions& o) {
    std::vector<TCellView> row;
    for (int x = 0; x < s.Cols(); ++x) {
        TTermSession::Cell c = s.CellAt(x, y);
        if (y == 0 && x >= s.Cols() - o.BlankTopRight) {
            c.Ch = U' ';
        }
        row.push_back({c.Ch, Colour(c.Fg, 7), Colour(c.Bg, 0), c.Bold});
    }
    return row;
}

// Runs of one background colour, one rectangle each.
void AppendBackgrounds(std::string& out, const std::vector<TCellView>& row, int y) {
    for (size_t x = 0; x < row.size();) {
        size_t end = x;
        while (end < row.size() && row[end].Bg == row[x].Bg) {
            ++end;
        }
        out += Format(R"(<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>)",
                      static_cast<int>(x) * kCellWidth, y * kCellHeight,
                      static_cast<int>(end - x) * kCellWidth, kCellHeight, row[x].Bg);
        out += '\n';
        x = end;
    }
}

// Runs of one foreground colour, blanks taking any colour. Each run is
// stretched to its cells, so the columns line up whatever the viewer's
// monospace font.
void AppendTexts(std::string& out, const std::vector<TCellView>& row, int y) {
    for (size_t x = 0; x < row.size();) {
        if (row[x].Ch == U' ') {
            ++x;
            continue;
        }
        size_t end = x + 1;
        size_t last = x;  // the last non-blank cell of the run
        while (end < row.size() && (row[end].Ch == U' ' ||
                                    (row[end].Fg == row[x].Fg && row[end].Bold == row[x].Bold))) {
            if (row[end].Ch != U' ') {
                last = end;
            }
            ++end;
        }
        std::string text;
        for (size_t i = x; i <= last; ++i) {
            AppendEscaped(text, row[i].Ch);
        }
        const int cells = static_cast<int>(last - x + 1);
        out += Format(R"(<text x="%d" y="%d" fill="%s"%s)", static_cast<int>(x) * kCellWidth,
                      y * kCellHeight + kBaseline, row[x].Fg,
                      row[x].Bold ? R"( font-weight="bold")" : "");
        if (cells > 1) {
            out +=
                Format(R"( textLength="%d" lengthAdjust="spacingAndGlyphs")", cells * kCellWidth);
        }
        out += ">" + text + "</text>\n";
        x = last + 1;
    }
}

}  // namespace

std::string ScreenToSvg(const TTermSession& s, const TSvgOptions& o) {
    const int width = s.Cols() * kCellWidth;
    const int height = s.Rows() * kCellHeight;
    std::string out;
    out += Format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">)",
        width, height, width, height);
    out += "\n<title>";
    for (char c : o.Title) {
        // UTF-8 bytes go through as they are; only the markup characters
        // need their entities.
        if (c == '&' || c == '<' || c == '>') {
            AppendEscaped(out, static_cast<char32_t>(c));
        } else {
            out += c;
        }
    }
    out += "</title>\n";
    std::string texts;
    out += "<g shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < s.Rows(); ++y) {
        std::vector<TCellView> row = RowCells(s, y, o);
        AppendBackgrounds(out, row, y);
        AppendTexts(texts, row, y);
    }
    out += "</g>\n";
    out += Format(R"(<g font-family="DejaVu Sans Mono, Menlo, Consolas, monospace" font-size="%d" )"
                  R"(xml:space="preserve">)",
                  kFontSize);
    out += "\n" + texts + "</g>\n</svg>\n";
    return out;
}
