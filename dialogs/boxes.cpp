// SPDX-License-Identifier: MIT
#include "dialogs/boxes.h"

#include <string_view>
#include <utility>

#include "dialogs/box_chars.h"
#include "tui/core/canvas.h"

namespace {

// Turns the cells a control occupies into the frame texts around them. Box computes the edges of
// one part and hands them back as separate pieces, so a dialog can choose their insertion order or
// drop an edge shared with a neighbour; Boxed assembles them all for a single control.
std::string Line(std::string_view left, int run, std::string_view right) {
    std::string text(left);
    for (int i = 0; i < run; ++i) text += kBoxLine;
    text += right;
    return text;
}

}  // namespace

TBoxPieces Box(const TBoxPart& part) {
    const TRect& in = part.Inside;
    const int left = in.A.X - 1;
    const int right = in.B.X;
    const int top = in.A.Y - 1;
    const bool joint = part.Top == TEdge::Joint;
    TBoxPieces box;
    if (part.Label.empty()) {
        box.Top = FrameText({left, top, right + 1 + part.TopSpill, top + 1},
                            Line(joint ? kBoxTeeLeft : kBoxTopLeft, right - left - 1,
                                 joint ? kBoxTeeRight : kBoxTopRight));
    } else {
        // The framework draws a label's text from its second cell on.
        const int textEnd = left + 3 + HotTextLength(part.Label);
        // With left = 2 and a text of 5 cells, textEnd is 10 and the line starts at 11. A
        // LabelWidth of 12 stretches only the label, to 16, so the two then overlap.
        const int labelEnd = part.LabelWidth > 0 ? left + 2 + part.LabelWidth : textEnd;
        box.Label = Label({left + 2, top, labelEnd, top + 1}, part.Label);
        const int lineStart = textEnd + 1;
        box.Top = Table({
            FrameText({left, top, left + 2, top + 1},
                      std::string(joint ? kBoxTeeCorner : kBoxCorner)),
            FrameText({lineStart, top, right + 1 + part.TopSpill, top + 1},
                      Line("", right - lineStart, joint ? kBoxTeeRight : kBoxTopRight)),
        });
    }
    box.Sides = Borders(in.A.Y, in.B.Y - 1, {left, right});
    box.Bottom = FrameText({left, in.B.Y, right + 1, in.B.Y + 1},
                           Line(kBoxBottomLeft, right - left - 1, kBoxBottomRight));
    return box;
}

TDialogTable Boxed(TDialogTable control, TBoxPart part) {
    // The bounds have to be read here, because the control is moved into the table further down.
    if (part.Inside.Empty() && !control.empty())
        part.Inside = control.front().Bounds;
    TBoxPieces box = Box(part);
    return Table({std::move(control), std::move(box.Label), std::move(box.Top),
                  std::move(box.Bottom), std::move(box.Sides)});
}
