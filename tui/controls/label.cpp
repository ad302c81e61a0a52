// SPDX-License-Identifier: MIT
#include "tui/controls/label.h"

#include "tui/core/colors.h"
#include "tui/core/commands.h"
#include "tui/core/group.h"
#include "tui/core/hot_key.h"

TLabel::TLabel(const TRect& bounds, std::string text, TView* link)
    : TView(bounds), text_(std::move(text)), link_(link) {
    // The label acts on keys meant for its link, so it has to see them while some other view is
    // focused.
    Options |= ofPreProcess | ofPostProcess;
}

void TLabel::Draw(TCanvas& canvas) {
    // The link's own state is the truth; the focus broadcasts only say when
    // to look again.
    light_ = link_ != nullptr && link_->GetState(sfFocused);
    const TAttr attr = light_ ? Colors::LabelHighlight : Colors::LabelNormal;
    canvas.Fill(GetExtent(), U' ', attr);
    canvas.HotText(1, 0, text_, attr, Colors::LabelShortcut);
}

void TLabel::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    switch (event.What) {
        case evMouseDown:
            if (!MouseInView(event.Mouse.Where))
                return;
            if (link_ != nullptr && (link_->Options & ofSelectable) != 0 &&
                !link_->GetState(sfDisabled))
                link_->Focus();
            // The click is consumed even when there is no link or the link cannot take the focus.
            ClearEvent(event);
            break;
        case evKeyDown: {
            // Bare letters count only in the post-process phase, so a focused input line can take
            // them as text first.
            const bool plain = Owner() != nullptr && Owner()->Phase == TPhase::PostProcess;
            // Without a link the hot key is left to other views; with a disabled link it is
            // consumed below without effect.
            if (link_ == nullptr || !IsHotKey(event.KeyDown, HotKeyOf(text_), plain))
                return;
            if ((link_->Options & ofSelectable) != 0 && !link_->GetState(sfDisabled))
                link_->Focus();
            ClearEvent(event);
            break;
        }
        case evBroadcast:
            // Changes of focus elsewhere need no redraw. The broadcast is not cleared, as other
            // labels compare it with their own links.
            if ((event.Message.Command == cmReceivedFocus ||
                 event.Message.Command == cmReleasedFocus) &&
                event.Message.InfoPtr == link_)
                DrawView();
            break;
        default:
            break;
    }
}
