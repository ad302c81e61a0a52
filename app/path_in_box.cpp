#include "app/path_in_box.h"

#include <algorithm>
#include <vector>

#include "text/utf8.h"

namespace {

constexpr std::string_view kEllipsis = "...";
constexpr size_t kMinimumRoom = 16;

// The message box's geometry (tui/controls/msgbox.cpp): at most 64 columns,
// never narrower than 40; five columns and five rows go to frame, margins
// and buttons, and it grows no taller than the desktop (at least 9 rows).
constexpr int kBoxNarrow = 40;
constexpr int kBoxWide = 64;
constexpr int kBoxMarginX = 5;
constexpr int kBoxMarginY = 5;
constexpr int kBoxMinHeight = 9;

std::vector<size_t> SequenceStarts(std::string_view s) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); i += Utf8SequenceLength(s, i)) {
        starts.push_back(i);
    }
    return starts;
}

// Rows a text of this many cells takes, one more for each line break and
// for what wrapping at blanks may waste.
size_t RowsOf(std::string_view text, size_t width) {
    size_t rows = 0;
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find('\n', start);
        const std::string_view line =
            text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        const size_t cells = SequenceStarts(line).size();
        if (cells > 0) {
            rows += (cells + width - 1) / width + 1;
        }
        if (nl == std::string_view::npos) {
            return rows;
        }
        start = nl + 1;
    }
}

}  // namespace

std::string ShortenInMiddle(std::string_view path, size_t maxCells) {
    const std::vector<size_t> starts = SequenceStarts(path);
    if (starts.size() <= maxCells) {
        return std::string(path);
    }
    if (maxCells <= kEllipsis.size()) {
        return std::string(kEllipsis.substr(0, maxCells));
    }
    const size_t kept = maxCells - kEllipsis.size();
    const size_t head = kept / 3;
    const size_t tail = kept - head;
    std::string shortened(path.substr(0, starts[head]));
    shortened += kEllipsis;
    shortened += path.substr(starts[starts.size() - tail]);
    return shortened;
}

size_t PathRoomInMessageBox(TPoint desktop, std::string_view before, std::string_view after) {
    const int boxWidth = desktop.x > kBoxNarrow ? std::min(kBoxWide, desktop.x) : kBoxNarrow;
    const size_t width = static_cast<size_t>(boxWidth - kBoxMarginX);
    const size_t rows = static_cast<size_t>(std::max(kBoxMinHeight, desktop.y) - kBoxMarginY);
    const size_t taken = RowsOf(before, width) + RowsOf(after, width);
    // A path with blanks may lose part of a row at each wrap: it gets half
    // of what is left, and never more than four rows.
    const size_t left = rows > taken ? rows - taken : 0;
    const size_t pathRows = std::min<size_t>(4, left / 2);
    return std::max(kMinimumRoom, pathRows * width);
}
