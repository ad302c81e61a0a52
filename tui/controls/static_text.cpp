// SPDX-License-Identifier: MIT
#include "tui/controls/static_text.h"
#include "text/display.h"

#include <vector>

#include "text/utf8.h"
#include "tui/core/colors.h"

namespace {
// Breaks one line into rows of at most `width` cells, at the last blank that
// fits; a word longer than the width is cut. The blanks at a break vanish.
std::vector<std::u32string> Wrap(const std::u32string& line, int width) {
    std::vector<std::u32string> rows;
    if (width <= 0)
        return rows;
    const size_t w = static_cast<size_t>(width);
    size_t pos = 0;
    if (line.empty()) {
        rows.emplace_back();
        return rows;
    }
    while (pos < line.size()) {
        if (line.size() - pos <= w) {
            rows.push_back(line.substr(pos));
            break;
        }
        size_t cut = pos + w;  // first character that does not fit
        size_t end = cut;
        if (line[cut] != U' ') {
            size_t blank = line.rfind(U' ', cut - 1);
            if (blank != std::u32string::npos && blank > pos)
                end = blank;
        }
        rows.push_back(line.substr(pos, end - pos));
        pos = end;
        while (pos < line.size() && line[pos] == U' ') ++pos;
    }
    return rows;
}
}  // namespace

TStaticText::TStaticText(const TRect& bounds, std::string text, Style style)
    : TView(bounds), text_(std::move(text)), style_(style) {}

void TStaticText::SetText(std::string text) {
    text_ = std::move(text);
    DrawView();
}

void TStaticText::Draw(TCanvas& canvas) {
    const TAttr attr = style_ == Style::Frame ? Colors::LabelHighlight : Colors::StaticText;
    const int w = Size().X;
    const int h = Size().Y;
    canvas.Fill(GetExtent(), U' ', attr);

    // A line feed byte is never part of a longer UTF-8 sequence, so the
    // lines can be split before they are decoded.
    int y = 0;
    size_t start = 0;
    for (;;) {
        const size_t nl = text_.find('\n', start);
        const std::string_view raw = std::string_view(text_).substr(
            start, nl == std::string::npos ? std::string::npos : nl - start);
        for (const std::u32string& row : Wrap(DecodeForDisplay(raw), w)) {
            if (y >= h)
                return;
            int x = 0;
            if (style_ == Style::Centered)
                x = (w - static_cast<int>(row.size())) / 2;
            for (size_t i = 0; i < row.size(); ++i)
                canvas.Put(x + static_cast<int>(i), y, row[i], attr);
            ++y;
        }
        if (nl == std::string::npos || y >= h)
            return;
        start = nl + 1;
    }
}
