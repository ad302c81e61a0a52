// SPDX-License-Identifier: MIT
#include "tui/demo/frame_box.h"

#include "tui/controls/label.h"
#include "tui/controls/static_text.h"
#include "tui/core/canvas.h"
#include "tui/core/group.h"

namespace {
// Composes box borders from separate frame texts inserted into a group, with a linked label set
// into the top line. Rows and columns are those of the group, and the right border column belongs
// to the box, hence the right + 1 in the rectangles.
std::string Dashes(int n) {
    std::string s;
    // n counts cells, not bytes; zero or less gives an empty string.
    for (int i = 0; i < n; ++i) s += "─";
    return s;
}
}  // namespace

void InsertBoxTop(TGroup& group, int y, int left, int right, const std::string& corner,
                  const std::string& label, TView* link, const std::string& end) {
    group.Insert(NewFrameText(TRect(left, y, left + 2, y + 1), corner));
    // The label takes a blank before its text; one blank cell stays free
    // between it and the rest of the line.
    const int labelWidth = HotTextLength(label) + 1;
    group.Insert(
        std::make_unique<TLabel>(TRect(left + 2, y, left + 2 + labelWidth, y + 1), label, link));
    // With left 2, right 29 and a label length of 6, the label spans columns 4 to 10, column 11
    // stays blank, and 17 dashes from column 12 put the end piece in column 29.
    const int lineStart = left + 2 + labelWidth + 1;
    group.Insert(
        NewFrameText(TRect(lineStart, y, right + 1, y + 1), Dashes(right - lineStart) + end));
}

void InsertBoxSides(TGroup& group, int firstRow, int lastRow, int left, int right) {
    // lastRow is included, unlike the bottom edge of a TRect.
    for (int y = firstRow; y <= lastRow; ++y) {
        group.Insert(NewFrameText(TRect(left, y, left + 1, y + 1), "│"));
        group.Insert(NewFrameText(TRect(right, y, right + 1, y + 1), "│"));
    }
}

void InsertBoxBottom(TGroup& group, int y, int left, int right) {
    group.Insert(
        NewFrameText(TRect(left, y, right + 1, y + 1), "└" + Dashes(right - left - 1) + "┘"));
}
