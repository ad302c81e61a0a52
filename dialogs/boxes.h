// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "dialogs/dialog_table.h"
#include "tui/core/geometry.h"

// A box of frame texts is worked out from the cells it surrounds: its left
// side runs one column left of them, its right side on their right bound,
// its top edge one row above them and its bottom edge on their bottom bound.
// A box of several parts stacked one below the other joins them with "├"
// and "┤" edges; each part may carry a label on its top edge.

// How a part's top edge ends on the left and the right.
enum class TEdge {
    Open,   // "┌" and "┐": the top of a box
    Joint,  // "├" and "┤": under the part above
};

struct TBoxPart {
    // The cells inside the part. Left empty, Boxed takes the control's bounds.
    TRect Inside{};
    // A label on the top edge, after a corner piece and before the rest of
    // the line, with one blank cell between. Empty: a plain edge.
    std::string Label{};
    TEdge Top = TEdge::Open;
    // The label's width when it is wider than its text plus the blank it
    // starts with; the top line drawn later covers the excess.
    int LabelWidth = 0;
    // Blank cells the top line's bounds reach beyond the box's right side.
    int TopSpill = 0;
};

// The frame texts of one part (and its label), to be placed in a table in
// whatever order the dialog's layout inserts them.
struct TBoxPieces {
    TDialogTable Label;   // linked to the control inserted just before it
    TDialogTable Top;     // corner piece and line, or the whole line
    TDialogTable Sides;   // one "│" left and right on every row, row by row
    TDialogTable Bottom;  // "└", the line, "┘"
};

TBoxPieces Box(const TBoxPart& part);

// A control in a box of one part: the control, its label, the top edge,
// the bottom edge, then the sides.
TDialogTable Boxed(TDialogTable control, TBoxPart part = {});
