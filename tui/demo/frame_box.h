// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class TGroup;
class TView;

// Boxes drawn with frame texts inside a dialog: a top line with a corner
// piece, a label and the rest of the line; one "│" per border cell; a
// bottom line. Columns `left` and `right` are the box's two border columns.
void InsertBoxTop(TGroup& group, int y, int left, int right, const std::string& corner,
                  const std::string& label, TView* link, const std::string& end);
void InsertBoxSides(TGroup& group, int firstRow, int lastRow, int left, int right);
void InsertBoxBottom(TGroup& group, int y, int left, int right);
