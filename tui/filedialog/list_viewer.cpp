// SPDX-License-Identifier: MIT
#include "tui/filedialog/list_viewer.h"

#include "tui/core/colors.h"
#include "tui/core/keys.h"
#include "tui/filedialog/scroll_bar.h"

// Maps a linear item index onto columns and rows, and keeps the focused item visible. Keys, wheel,
// clicks and the scroll bar's callback all end in FocusItem(), which clamps the index, adjusts the
// first visible item, updates the bar and redraws. Choosing an item goes through SelectItem(),
// which does nothing here and is left to derived classes. The bar's callback captures this view,
// so the view must exist whenever the bar reports a change.
TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TView(bounds), numCols_(numCols < 1 ? 1 : numCols), scrollBar_(scrollBar) {
    Options |= ofSelectable | ofFirstClick;
    if (scrollBar_ != nullptr)
        scrollBar_->OnChange = [this](int value) { FocusItem(value); };
}

int TListViewer::ColumnWidth() const {
    const int w = Size().X;
    // Rounds up, so 20 cells in 3 columns give a width of 7 and the last column runs one cell past
    // the edge.
    return numCols_ == 1 ? w : (w + numCols_ - 1) / numCols_;
}

void TListViewer::SetRange(int range, int focus) {
    range_ = range < 0 ? 0 : range;
    focused_ = -1;  // so that FocusItem announces the new item
    topItem_ = 0;
    FocusItem(focus);
    DrawView();
}

void TListViewer::FocusItem(int item) {
    // An empty list has no valid index; the focus rests at 0, so callers must check the range
    // before using it.
    if (range_ == 0) {
        focused_ = 0;
        topItem_ = 0;
        UpdateScrollBar();
        return;
    }
    if (item < 0)
        item = 0;
    if (item >= range_)
        item = range_ - 1;
    focused_ = item;
    // At least 1, since the multi-column branch divides by it.
    const int rows = Size().Y < 1 ? 1 : Size().Y;
    // Scrolls no further than needed. With 5 rows, one column and the top at 0, item 7 moves the
    // top to 3. With two columns, item 12 moves it to 12 - 2 - 5 = 5, which puts the item in the
    // second column.
    if (numCols_ == 1) {
        if (item < topItem_)
            topItem_ = item;
        else if (item >= topItem_ + rows)
            topItem_ = item - rows + 1;
    } else {
        // Scroll by whole columns so that items keep their row.
        if (item < topItem_)
            topItem_ = item - item % rows;
        else if (item >= topItem_ + rows * numCols_)
            topItem_ = item - item % rows - (numCols_ - 1) * rows;
    }
    UpdateScrollBar();
    DrawView();
}

void TListViewer::SelectItem(int) {}

void TListViewer::UpdateScrollBar() {
    if (scrollBar_ == nullptr)
        return;
    const int rows = Size().Y < 1 ? 1 : Size().Y;
    // A page is everything visible at once; an arrow step is one item, or a whole column when
    // there are several.
    const int page = numCols_ == 1 ? rows : rows * numCols_;
    const int arrow = numCols_ == 1 ? 1 : rows;
    // Keep our own callback quiet while we move the bar.
    auto saved = std::move(scrollBar_->OnChange);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // bar's test.
    scrollBar_->OnChange = nullptr;
    scrollBar_->SetParams(focused_, 0, range_ > 0 ? range_ - 1 : 0, page, arrow);
    scrollBar_->OnChange = std::move(saved);
}

int TListViewer::ItemAt(TPoint local) const {
    if (local.X < 0 || local.Y < 0 || local.X >= Size().X || local.Y >= Size().Y)
        return -1;
    const int col = local.X / ColumnWidth();
    // Items run down each column first: with 5 rows and the top at 5, column 1, row 2 is item 12.
    // Cells beyond the last item give -1.
    const int item = topItem_ + col * Size().Y + local.Y;
    return item < range_ ? item : -1;
}

void TListViewer::Draw(TCanvas& canvas) {
    const int rows = Size().Y;
    const int colWidth = ColumnWidth();
    const bool active = GetState(sfFocused);
    canvas.Fill(GetExtent(), U' ', Colors::ListNormal);
    for (int col = 0; col < numCols_; ++col) {
        const int x0 = col * colWidth;
        // Multi-column lists draw a divider in each column's last cell.
        const int textCells = numCols_ == 1 ? colWidth : colWidth - 1;
        for (int row = 0; row < rows; ++row) {
            const int item = topItem_ + col * rows + row;
            TAttr attr = Colors::ListNormal;
            // The focused item stays marked in another colour when the view loses the focus.
            if (item < range_ && item == focused_)
                attr = active ? Colors::ListFocused : Colors::ListSelected;
            canvas.Fill(TRect(x0, row, x0 + textCells, row + 1), U' ', attr);
            // The first cell of a column stays blank as a margin, which leaves one cell less for
            // the text.
            if (item < range_ && textCells > 1)
                canvas.Text(x0 + 1, row, GetText(item), attr, textCells - 1);
            if (numCols_ > 1)
                canvas.Put(x0 + colWidth - 1, row, U'\u2502', Colors::ListDivider);
        }
    }
}

void TListViewer::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    if (state & (sfFocused | sfSelected | sfActive))
        DrawView();
}

void TListViewer::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    const int rows = Size().Y < 1 ? 1 : Size().Y;
    if (event.What == evMouseDown) {
        const int item = ItemAt(MakeLocal(event.Mouse.Where));
        if (item >= 0) {
            FocusItem(item);
            if (event.Mouse.DoubleClick)
                SelectItem(item);
        }
        // A click on an empty cell is consumed too, without moving the focus.
        ClearEvent(event);
        return;
    }
    if (event.What == evMouseWheel) {
        const int step = numCols_ == 1 ? 1 : rows;
        if (event.Mouse.Buttons & mwUp)
            FocusItem(focused_ - step);
        if (event.Mouse.Buttons & mwDown)
            FocusItem(focused_ + step);
        ClearEvent(event);
        return;
    }
    if (event.What != evKeyDown)
        return;
    const int page = numCols_ == 1 ? rows : rows * numCols_;
    switch (event.KeyDown.KeyCode) {
        case kbUp:
            FocusItem(focused_ - 1);
            break;
        case kbDown:
            FocusItem(focused_ + 1);
            break;
        case kbLeft:
            // Returns without clearing the event, so a one-column list leaves Left and Right to
            // other views.
            if (numCols_ == 1)
                return;
            FocusItem(focused_ - rows);
            break;
        case kbRight:
            if (numCols_ == 1)
                return;
            FocusItem(focused_ + rows);
            break;
        case kbPgUp:
            FocusItem(focused_ - page);
            break;
        case kbPgDn:
            FocusItem(focused_ + page);
            break;
        case kbHome:
            FocusItem(0);
            break;
        case kbEnd:
            // For an empty list this passes -1, which FocusItem() handles before it clamps.
            FocusItem(range_ - 1);
            break;
        case kbEnter:
            if (range_ > 0)
                SelectItem(focused_);
            break;
        default:
            return;
    }
    ClearEvent(event);
}
