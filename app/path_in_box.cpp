// SPDX-License-Identifier: MIT
#include "app/path_in_box.h"

#include <algorithm>
#include <vector>

#include "text/utf8.h"
#include "tui/controls/msgbox.h"

namespace {

// Must stay ASCII: ShortenInMiddle takes its byte size for its width in cells.
constexpr std::string_view kEllipsis = "...";
constexpr size_t kMinimumRoom = 16;

std::vector<size_t> SequenceStarts(std::string_view s) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); i += Utf8SequenceLength(s, i)) {
        starts.push_back(i);
    }
    return starts;
}

}  // namespace

std::string ShortenInMiddle(std::string_view path, size_t maxCells) {
    const std::vector<size_t> starts = SequenceStarts(path);
    if (starts.size() <= maxCells) {
        return std::string(path);
    }
    // No room for any of the path beside the dots: with maxCells 2 the result is "..".
    if (maxCells <= kEllipsis.size()) {
        return std::string(kEllipsis.substr(0, maxCells));
    }
    // A path of 40 sequences in 16 cells keeps 13: 4 from the start and 9 from the end, 4 + 3 + 9
    // = 16. As kept is at least 1 here, tail is too, and the index starts.size() - tail stays
    // inside the vector.
    const size_t kept = maxCells - kEllipsis.size();
    const size_t head = kept / 3;
    const size_t tail = kept - head;
    std::string shortened(path.substr(0, starts[head]));
    shortened += kEllipsis;
    shortened += path.substr(starts[starts.size() - tail]);
    return shortened;
}

size_t PathRoomInMessageBox(TPoint desktop, std::string_view before, std::string_view after) {
    const TPoint room = MessageTextRoom(desktop);
    const auto width = static_cast<size_t>(room.X);
    const auto taken =
        static_cast<size_t>(MessageTextRows(before, room.X) + MessageTextRows(after, room.X));
    // A path with blanks may lose part of a row at each wrap: it gets half
    // of what is left, and never more than four rows.
    const size_t rows = static_cast<size_t>(room.Y);
    // The sizes are unsigned, so texts taller than the box must give 0 here and not wrap round to
    // a huge number.
    const size_t left = rows > taken ? rows - taken : 0;
    const size_t pathRows = std::min<size_t>(4, left / 2);
    // With 12 rows of 50 cells and 3 taken, 9 are left and the path gets 4 rows, 200 cells. With
    // none left it still gets the minimum.
    return std::max(kMinimumRoom, pathRows * width);
}
