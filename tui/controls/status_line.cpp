#include "tui/controls/status_line.h"

#include "tui/core/colors.h"
#include "tui/core/commands.h"
#include "tui/core/group.h"

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs)
    : TView(bounds), defs_(std::move(defs)) {
    options |= ofPreProcess;
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
}

const TStatusDef* TStatusLine::Current() const {
    // The help context of the innermost focused view that names one.
    uint16_t context = 0;
    const TView* view = this;
    while (view->Owner() != nullptr) view = view->Owner();
    while (view != nullptr) {
        if (view->helpCtx != 0)
            context = view->helpCtx;
        const TGroup* group = dynamic_cast<const TGroup*>(view);
        view = group != nullptr ? group->Current() : nullptr;
    }
    for (const TStatusDef& def : defs_)
        if (context >= def.min && context <= def.max)
            return &def;
    return nullptr;
}

const TStatusItem* TStatusLine::ItemAt(int x) const {
    const TStatusDef* def = Current();
    if (def == nullptr)
        return nullptr;
    int at = 0;
    for (const TStatusItem& item : def->items) {
        if (item.text.empty())
            continue;
        const int len = HotTextLength(item.text);
        if (x >= at && x < at + len + 2)
            return &item;
        at += len + 2;
    }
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
        canvas.Text(1, 0, hint_, Colors::MenuNormal, Size().x - 1);
        return;
    }
    const TStatusDef* def = Current();
    if (def == nullptr)
        return;
    int x = 0;
    for (const TStatusItem& item : def->items) {
        if (item.text.empty())
            continue;
        const int len = HotTextLength(item.text);
        const bool enabled = CommandEnabled(item.command);
        const auto [normal, hot] = Colors::MenuColors(enabled && &item == pressed_, enabled);
        canvas.Fill({x, 0, x + len + 2, 1}, U' ', normal);
        canvas.HotText(x + 1, 0, item.text, normal, hot);
        x += len + 2;
    }
}

void TStatusLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    switch (event.what) {
        case evKeyDown: {
            const TStatusDef* def = Current();
            if (def == nullptr || event.keyDown.keyCode == 0)
                return;
            for (const TStatusItem& item : def->items) {
                if (item.keyCode != event.keyDown.keyCode)
                    continue;
                // A disabled key is dead: the key event goes on as it was.
                if (!CommandEnabled(item.command))
                    return;
                event.what = evCommand;
                event.message.command = item.command;
                event.message.infoPtr = nullptr;
                return;
            }
            break;
        }
        case evMouseDown: {
            if (!MouseInView(event.mouse.where))
                return;
            const TStatusItem* item = ItemAt(MakeLocal(event.mouse.where).x);
            pressed_ = item != nullptr && CommandEnabled(item->command) ? item : nullptr;
            DrawView();
            ClearEvent(event);
            break;
        }
        case evMouseUp: {
            if (pressed_ == nullptr)
                return;
            const TStatusItem* item = pressed_;
            pressed_ = nullptr;
            DrawView();
            if (MouseInView(event.mouse.where) && ItemAt(MakeLocal(event.mouse.where).x) == item &&
                CommandEnabled(item->command)) {
                event = TEvent::Command(item->command);
                return;
            }
            ClearEvent(event);
            break;
        }
        case evBroadcast:
            if (event.message.command == cmCommandSetChanged)
                DrawView();
            break;
        default:
            break;
    }
}
