// SPDX-License-Identifier: MIT
#include "tui/controls/menu_box.h"

#include <algorithm>

#include "tui/core/colors.h"
#include "tui/core/hot_key.h"

namespace {
// Measures, places, draws and hit-tests the drop-down list of a menu. The constructor sizes the
// box from its items and gives the view a rectangle that also holds the shadow, so drawing and hit
// tests go by box_, not by the view's own size. Item i lies on local row i + 1, a rule Draw and
// ItemAt must share. Next and ItemWithHotKey leave it to Choosable to say which items may be
// returned.
constexpr int kShadowWidth = 2;
constexpr int kShadowHeight = 1;
constexpr char32_t kSubMenuMark = U'\u25BA';

// Shifts the box left until its shadow fits too: with at.X 70, a limit of 80 and a box 20 wide, x
// becomes 80 - 22 = 58. The left edge wins if the box is wider than the limit; the row is not
// adjusted.
TRect Place(TPoint at, TPoint limit, TPoint size) {
    const int w = size.X + kShadowWidth;
    int x = at.X;
    if (x + w > limit.X)
        x = limit.X - w;
    if (x < 0)
        x = 0;
    return {x, at.Y, x + w, at.Y + size.Y + kShadowHeight};
}
}  // namespace

TPoint TMenuBox::BoxSize(const std::vector<TMenuItem>& items) {
    int inner = 6;
    for (const TMenuItem& item : items) {
        if (item.Separator)
            continue;
        // Two blanks part the text from what follows it: a text of 8 cells with a key text of 5
        // needs 15, which makes the box 19 wide.
        int len = HotTextLength(item.Text);
        if (!item.SubMenu.empty())
            len += 3;
        else if (!item.KeyText.empty())
            len += 2 + HotTextLength(item.KeyText);
        inner = std::max(inner, len);
    }
    // Frame and one blank on either side.
    return {inner + 4, static_cast<int>(items.size()) + 2};
}

// The items are kept by reference, so the caller's vector must outlive the box.
TMenuBox::TMenuBox(TPoint at, TPoint limit, const std::vector<TMenuItem>& items)
    : TView(Place(at, limit, BoxSize(items))), items_(items), box_(BoxSize(items)) {}

bool TMenuBox::InBox(TPoint global) const {
    return TRect(TPoint{0, 0}, box_).Contains(MakeLocal(global));
}

void TMenuBox::Select(int item) {
    if (item != sel_) {
        sel_ = item;
        DrawView();
    }
}

bool TMenuBox::Choosable(int item) const {
    if (item < 0 || static_cast<size_t>(item) >= items_.size())
        return false;
    const TMenuItem& it = items_[item];
    return !it.Separator && it.SubMenu.empty() && CommandEnabled(it.Command);
}

int TMenuBox::Next(int from, int step) const {
    const int n = static_cast<int>(items_.size());
    if (n == 0)
        return -1;
    // With nothing selected, a step back starts at n to reach the last item, while a step forward
    // goes from -1 to 0.
    int i = from < 0 && step < 0 ? n : from;
    for (int tries = 0; tries < n; ++tries) {
        // The second n keeps the index from going negative: from 0 back in 5 items gives (-1 + 5)
        // % 5 = 4.
        i = ((i + step) % n + n) % n;
        if (Choosable(i))
            return i;
    }
    return -1;
}

int TMenuBox::ItemAt(TPoint global) const {
    const TPoint local = MakeLocal(global);
    if (local.X < 1 || local.X >= box_.X - 1 || local.Y < 1 || local.Y >= box_.Y - 1)
        return -1;
    const int item = local.Y - 1;
    if (static_cast<size_t>(item) >= items_.size() || items_[item].Separator)
        return -1;
    // A disabled item is returned as well, so ask Choosable before acting on it.
    return item;
}

int TMenuBox::ItemWithHotKey(char32_t key, bool* found) const {
    *found = false;
    const char32_t wanted = HotKeyUpper(key);
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].Separator || HotKeyOf(items_[i].Text) != wanted)
            continue;
        *found = true;
        // A disabled match only sets the flag; the search goes on, as a later item may share the
        // key.
        if (Choosable(static_cast<int>(i)))
            return static_cast<int>(i);
    }
    return -1;
}

void TMenuBox::Draw(TCanvas& canvas) {
    const int w = box_.X;
    const int h = box_.Y;
    const TAttr frame = Colors::MenuNormal;
    canvas.Fill({0, 0, w, h}, U' ', frame);
    for (int x = 1; x < w - 1; ++x) {
        canvas.Put(x, 0, U'─', frame);
        canvas.Put(x, h - 1, U'─', frame);
    }
    canvas.Put(0, 0, U'┌', frame);
    canvas.Put(w - 1, 0, U'┐', frame);
    canvas.Put(0, h - 1, U'└', frame);
    canvas.Put(w - 1, h - 1, U'┘', frame);

    for (size_t i = 0; i < items_.size(); ++i) {
        const int y = static_cast<int>(i) + 1;
        const TMenuItem& item = items_[i];
        if (item.Separator) {
            canvas.Put(0, y, U'├', frame);
            for (int x = 1; x < w - 1; ++x) canvas.Put(x, y, U'─', frame);
            canvas.Put(w - 1, y, U'┤', frame);
            continue;
        }
        const bool enabled = item.SubMenu.empty() ? CommandEnabled(item.Command) : true;
        const bool selected = static_cast<int>(i) == sel_;
        const auto [normal, hot] = Colors::MenuColors(selected, enabled);
        canvas.Put(0, y, U'│', frame);
        canvas.Put(w - 1, y, U'│', frame);
        canvas.Fill({1, y, w - 1, y + 1}, U' ', normal);
        canvas.HotText(2, y, item.Text, normal, hot, w - 4);
        if (!item.SubMenu.empty()) {
            canvas.Put(w - 3, y, kSubMenuMark, normal);
        } else if (!item.KeyText.empty()) {
            const int len = HotTextLength(item.KeyText);
            canvas.Text(w - 2 - len, y, item.KeyText, normal);
        }
    }

    // The shadow darkens what lies under it, two cells right and one below.
    canvas.Shade({w, 1, w + kShadowWidth, h + kShadowHeight}, Colors::Shadow);
    // Stops at w because the strip on the right already covers the corner; no cell is shaded
    // twice.
    canvas.Shade({kShadowWidth, h, w, h + kShadowHeight}, Colors::Shadow);
}
