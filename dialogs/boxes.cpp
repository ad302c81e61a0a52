#include "dialogs/boxes.h"

#include <string_view>
#include <utility>

#include "dialogs/box_chars.h"
#include "tui/core/canvas.h"

namespace {

std::string Line(std::string_view left, int run, std::string_view right) {
    std::string text(left);
    for (int i = 0; i < run; ++i) text += kBoxLine;
    text += right;
    return text;
}

}  // namespace

TBoxPieces Box(const TBoxPart& part) {
    const TRect& in = part.inside;
    const int left = in.a.x - 1;
    const int right = in.b.x;
    const int top = in.a.y - 1;
    const bool joint = part.top == TEdge::Joint;
    TBoxPieces box;
    if (part.label.empty()) {
        box.top = FrameText({left, top, right + 1 + part.topSpill, top + 1},
                            Line(joint ? kBoxTeeLeft : kBoxTopLeft, right - left - 1,
                                 joint ? kBoxTeeRight : kBoxTopRight));
    } else {
        // The framework draws a label's text from its second cell on.
        const int textEnd = left + 3 + HotTextLength(part.label);
        const int labelEnd = part.labelWidth > 0 ? left + 2 + part.labelWidth : textEnd;
        box.label = Label({left + 2, top, labelEnd, top + 1}, part.label);
        const int lineStart = textEnd + 1;
        box.top = Table({
            FrameText({left, top, left + 2, top + 1},
                      std::string(joint ? kBoxTeeCorner : kBoxCorner)),
            FrameText({lineStart, top, right + 1 + part.topSpill, top + 1},
                      Line("", right - lineStart, joint ? kBoxTeeRight : kBoxTopRight)),
        });
    }
    box.sides = Borders(in.a.y, in.b.y - 1, {left, right});
    box.bottom = FrameText({left, in.b.y, right + 1, in.b.y + 1},
                           Line(kBoxBottomLeft, right - left - 1, kBoxBottomRight));
    return box;
}

TDialogTable Boxed(TDialogTable control, TBoxPart part) {
    if (part.inside.Empty() && !control.empty())
        part.inside = control.front().bounds;
    TBoxPieces box = Box(part);
    return Table({std::move(control), std::move(box.label), std::move(box.top),
                  std::move(box.bottom), std::move(box.sides)});
}
