// SPDX-License-Identifier: MIT
#include "tui/controls/status_line.h"

#include "tui/core/colors.h"
#include "tui/core/commands.h"
#include "tui/core/group.h"
#include "tui/core/window.h"

// Shows the keys that suit the focused view and turns key presses and clicks on them into
// commands. Current picks the set of keys by help context, Placed lays out its visible items, and
// both Draw and ItemAt use that layout, so a click hits what is drawn. The set is looked up afresh
// on each use rather than stored. Item pointers, pressed_ among them, point into defs_, which must
// not change after construction.
TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs)
    : TView(bounds), defs_(std::move(defs)) {
    Options |= ofPreProcess;
    GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
}

const TStatusDef* TStatusLine::Current() const {
    // The help context of the innermost focused view that names one, within
    // the innermost focused window.
    uint16_t context = 0;
    const TView* view = this;
    while (view->Owner() != nullptr) view = view->Owner();
    // Follows the focus down from the root; a deeper view overrides the context found so far. A
    // window without a context resets it to hcPlainWindow, so the desktop's keys do not show
    // through.
    while (view != nullptr) {
        if (view->HelpCtx != 0)
            context = view->HelpCtx;
        else if (dynamic_cast<const TWindow*>(view) != nullptr)
            context = hcPlainWindow;
        const TGroup* group = dynamic_cast<const TGroup*>(view);
        view = group != nullptr ? group->Current() : nullptr;
    }
    // The first matching range wins, so a set for 1000 to 1999 must stand before one for 0 to
    // 0xFFFF.
    for (const TStatusDef& def : defs_)
        if (context >= def.Min && context <= def.Max)
            return &def;
    return nullptr;
}

std::vector<TStatusLine::TPlaced> TStatusLine::Placed() const {
    std::vector<TPlaced> placed;
    const TStatusDef* def = Current();
    if (def == nullptr)
        return placed;
    const int width = Size().X;
    int at = 0;
    for (const TStatusItem& item : def->Items) {
        if (item.Text.empty())
            continue;
        // One blank on either side of the text belongs to the item and can be clicked.
        const int cells = HotTextLength(item.Text) + 2;
        // With WiderThan 80, a line of 80 columns hides the item and one of 81 shows it if it fits
        // whole. A hidden item takes no room, so those after it move left.
        if (item.WiderThan > 0 && (width <= item.WiderThan || at + cells > width))
            continue;
        placed.push_back({&item, at, cells});
        at += cells;
    }
    return placed;
}

const TStatusItem* TStatusLine::ItemAt(int x) const {
    for (const TPlaced& p : Placed())
        if (x >= p.X && x < p.X + p.Cells)
            return p.Item;
    return nullptr;
}

void TStatusLine::SetHint(std::string hint) {
    if (hint == hint_)
        return;
    hint_ = std::move(hint);
    DrawView();
}

void TStatusLine::Draw(TCanvas& canvas) {
    canvas.Fill(GetExtent(), U' ', Colors::MenuNormal);
    if (!hint_.empty()) {
        canvas.Text(1, 0, hint_, Colors::MenuNormal, Size().X - 1);
        return;
    }
    for (const TPlaced& p : Placed()) {
        const bool enabled = CommandEnabled(p.Item->Command);
        const auto [normal, hot] = Colors::MenuColors(enabled && p.Item == pressed_, enabled);
        canvas.Fill({p.X, 0, p.X + p.Cells, 1}, U' ', normal);
        canvas.HotText(p.X + 1, 0, p.Item->Text, normal, hot);
    }
}

void TStatusLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    switch (event.What) {
        case evKeyDown: {
            const TStatusDef* def = Current();
            // Key code 0 marks an item without a key, so an event with code 0 must not be
            // compared.
            if (def == nullptr || event.KeyDown.KeyCode == 0)
                return;
            // Searches the whole set rather than Placed, so that keys with no visible text work
            // too.
            for (const TStatusItem& item : def->Items) {
                if (item.KeyCode != event.KeyDown.KeyCode)
                    continue;
                // A disabled key is dead: the key event goes on as it was.
                if (!CommandEnabled(item.Command))
                    return;
                // The event is rewritten, not cleared, so it travels on as the command.
                event.What = evCommand;
                event.Message.Command = item.Command;
                event.Message.InfoPtr = nullptr;
                return;
            }
            break;
        }
        case evMouseDown: {
            if (!MouseInView(event.Mouse.Where))
                return;
            const TStatusItem* item = ItemAt(MakeLocal(event.Mouse.Where).X);
            // A press only marks the item; the command waits for the release.
            pressed_ = item != nullptr && CommandEnabled(item->Command) ? item : nullptr;
            DrawView();
            ClearEvent(event);
            break;
        }
        case evMouseUp: {
            if (pressed_ == nullptr)
                return;
            // The mark is dropped before drawing so the item loses its highlight, whether or not
            // the command follows.
            const TStatusItem* item = pressed_;
            pressed_ = nullptr;
            DrawView();
            // Letting go elsewhere cancels the click. The command is checked again since it may
            // have been disabled while the button was down.
            if (MouseInView(event.Mouse.Where) && ItemAt(MakeLocal(event.Mouse.Where).X) == item &&
                CommandEnabled(item->Command)) {
                event = TEvent::Command(item->Command);
                return;
            }
            ClearEvent(event);
            break;
        }
        case evBroadcast:
            // Greying depends on which commands are enabled, so the row is redrawn when that
            // changes.
            if (event.Message.Command == cmCommandSetChanged)
                DrawView();
            break;
        default:
            break;
    }
}
