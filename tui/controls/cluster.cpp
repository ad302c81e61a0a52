// SPDX-License-Identifier: MIT
#include "tui/controls/cluster.h"

#include <algorithm>

#include "tui/core/colors.h"
#include "tui/core/group.h"
#include "tui/core/hot_key.h"
#include "tui/core/keys.h"

namespace {
// Width of the mark and the gap before the next column.
constexpr int kColumnGap = 6;
constexpr int kTextOffset = 5;  // the icon takes five cells
// The cell between the brackets in both icons. Draw puts the mark there and ShowSelection the
// cursor, so the two coincide.
constexpr int kMarkOffset = 2;
}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), items_(std::move(items)) {
    // The pre- and post-process options let the cluster see keys while another view has the focus;
    // the hot key search in HandleEvent relies on that.
    Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    ShowCursor();
    SetCursor(kMarkOffset, 0);
}

int TCluster::Rows() const {
    // At least one row even for an empty rectangle: ColumnStarts steps by this number and others
    // divide by it, so zero would loop forever or divide by zero.
    return std::max(Size().Y, 1);
}

std::vector<int> TCluster::ColumnStarts() const {
    const int rows = Rows();
    // Five items in two rows, with longest texts of 4, 7 and 3 cells per column, give 0, 10, 23,
    // 32. Without items only the 0 remains.
    std::vector<int> starts{0};
    for (size_t first = 0; first < items_.size(); first += rows) {
        int longest = 0;
        for (size_t i = first; i < items_.size() && i < first + rows; ++i)
            longest = std::max(longest, HotTextLength(items_[i]));
        starts.push_back(starts.back() + longest + kColumnGap);
    }
    return starts;
}

TPoint TCluster::ItemOrigin(int i) const {
    const int rows = Rows();
    if (i < 0 || static_cast<size_t>(i) >= items_.size())
        return {0, 0};
    // Items run down before they run right: with two rows, item 3 stands in column 1, row 1.
    return {ColumnStarts()[i / rows], i % rows};
}

int TCluster::ItemAt(TPoint local) const {
    const int rows = Rows();
    if (local.Y < 0 || local.Y >= rows || local.X < 0)
        return -1;
    const std::vector<int> starts = ColumnStarts();
    for (size_t col = 0; col + 1 < starts.size(); ++col) {
        // The range includes the gap after the text, so a click there still hits the item.
        if (local.X >= starts[col] && local.X < starts[col + 1]) {
            const int item = static_cast<int>(col) * rows + local.Y;
            // The last column may be partly filled: with five items in two rows, its second row
            // would be item 5, which does not exist.
            return static_cast<size_t>(item) < items_.size() ? item : -1;
        }
    }
    return -1;
}

void TCluster::SetValue(uint16_t value) {
    value_ = value;
    // Must come before ShowSelection, because radio buttons move sel_ to the new value here. Check
    // boxes keep their cursor.
    ValueChanged();
    ShowSelection();
}

void TCluster::ShowSelection() {
    const TPoint at = ItemOrigin(sel_);
    SetCursor(at.X + kMarkOffset, at.Y);
    DrawView();
}

void TCluster::LoadData() {
    if (field_ != nullptr)
        SetValue(*field_);
}

void TCluster::StoreData() {
    if (field_ != nullptr)
        *field_ = value_;
}

void TCluster::MovedTo(int) {}

void TCluster::Draw(TCanvas& canvas) {
    const bool focused = GetState(sfFocused);
    const bool disabled = GetState(sfDisabled);
    const TAttr normal = disabled ? Colors::ClusterDisabled : Colors::ClusterNormal;
    canvas.Fill(GetExtent(), U' ', normal);
    const std::vector<int> starts = ColumnStarts();
    const int rows = Rows();
    for (size_t i = 0; i < items_.size(); ++i) {
        const int item = static_cast<int>(i);
        const int col = item / rows;
        const TPoint at{starts[col], item % rows};
        const auto [attr, hot] = Colors::ClusterColors(disabled, focused && item == sel_);
        // Fills up to the next column, so the focus colour covers the gap too. starts has one
        // entry more than there are columns, so col + 1 is valid.
        canvas.Fill({at.X, at.Y, starts[col + 1], at.Y + 1}, U' ', attr);
        canvas.Text(at.X, at.Y, Icon(), attr);
        if (Mark(item))
            canvas.Put(at.X + kMarkOffset, at.Y, MarkChar(), attr);
        canvas.HotText(at.X + kTextOffset, at.Y, items_[i], attr, hot);
    }
}

void TCluster::MoveTo(int item) {
    sel_ = item;
    // For radio buttons this changes the value as well, so it has to precede the redraw. Check
    // boxes move just the cursor.
    MovedTo(item);
    ShowSelection();
}

void TCluster::PlaceCursor(int item) {
    if (item < 0 || item >= static_cast<int>(items_.size()))
        return;
    sel_ = item;
    ShowSelection();
}

void TCluster::PressItem(int item) {
    sel_ = item;
    Press(item);
    ShowSelection();
}

void TCluster::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    const int count = static_cast<int>(items_.size());
    // An empty cluster must stop here: the wrapping and the clamp below need count - 1 to be at
    // least 0.
    if (count == 0 || GetState(sfDisabled))
        return;
    if (event.What == evMouseDown) {
        if (!MouseInView(event.Mouse.Where))
            return;
        const int item = ItemAt(MakeLocal(event.Mouse.Where));
        if (item >= 0)
            PressItem(item);
        // A click inside the view but beside the items is consumed too.
        ClearEvent(event);
        return;
    }
    if (event.What != evKeyDown)
        return;

    const TKeyEvent& key = event.KeyDown;
    const int rows = Rows();
    if (GetState(sfFocused)) {
        // Stays -1 unless an arrow key sets it.
        int target = -1;
        switch (key.KeyCode) {
            case kbUp:
                target = sel_ > 0 ? sel_ - 1 : count - 1;
                break;
            case kbDown:
                target = sel_ + 1 < count ? sel_ + 1 : 0;
                break;
            case kbRight:
                target = sel_ + rows;
                if (target >= count) {
                    // Past the last column, go on in the next row of the first. With five items in
                    // two rows, item 4 leads to 1 and item 3 to 0.
                    target = (sel_ % rows + 1) % rows;
                    if (target >= count)
                        target = 0;
                }
                break;
            case kbLeft:
                target = sel_ - rows;
                if (target < 0) {
                    // Wrap to the previous row of the last column that has it.
                    const int row = (sel_ % rows + rows - 1) % rows;
                    // With five items in two rows, item 1 leads to 4. Item 0 asks for row 1 of the
                    // last column, item 5, which is missing, so the loop steps back one column to
                    // 3.
                    target = ((count - 1) / rows) * rows + row;
                    while (target >= count) target -= rows;
                    // Happens when there are fewer items than rows: two items in three rows, from
                    // item 0, give 2, then -1, and so the last item, 1.
                    if (target < 0)
                        target = count - 1;
                }
                break;
            default:
                break;
        }
        if (target >= 0) {
            MoveTo(target);
            ClearEvent(event);
            return;
        }
        if (key.KeyCode == kbSpace || key.CharCode == U' ') {
            PressItem(std::clamp(sel_, 0, count - 1));
            ClearEvent(event);
            return;
        }
    }

    // A bare letter counts only with the focus or in the post-process phase, so that a focused
    // input line gets typed letters first.
    const bool plain =
        GetState(sfFocused) || (Owner() != nullptr && Owner()->Phase == TPhase::PostProcess);
    for (int i = 0; i < count; ++i) {
        if (IsHotKey(key, HotKeyOf(items_[i]), plain)) {
            // If the focus cannot move here, the value stays as it was and the event is left
            // unconsumed.
            if (!GetState(sfFocused) && !Focus())
                return;
            PressItem(i);
            ClearEvent(event);
            return;
        }
    }
}

void TCluster::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    // state may combine several bits; one of these is enough for a redraw.
    if ((state & (sfSelected | sfActive | sfFocused | sfDisabled)) != 0)
        DrawView();
}

bool TCheckBoxes::Mark(int item) const {
    // The value has 16 bits, so items from 16 on show no mark and Press ignores them.
    return item >= 0 && item < 16 && (value_ & (1u << item)) != 0;
}

void TCheckBoxes::Press(int item) {
    if (item >= 0 && item < 16)
        value_ ^= static_cast<uint16_t>(1u << item);
}

bool TRadioButtons::Mark(int item) const {
    return item == value_;
}

void TRadioButtons::Press(int item) {
    value_ = static_cast<uint16_t>(item);
}

void TRadioButtons::MovedTo(int item) {
    // Moving the cursor selects, so an arrow key alone changes the value.
    value_ = static_cast<uint16_t>(item);
}

void TRadioButtons::ValueChanged() {
    // A value beyond the items is kept but marks none of them, and the cursor stays where it was.
    if (value_ < Items().size())
        sel_ = value_;
}
