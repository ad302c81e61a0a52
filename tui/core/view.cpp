// SPDX-License-Identifier: MIT
#include "tui/core/view.h"

#include "tui/core/commands.h"
#include "tui/core/group.h"

// Holds a view's place, state and cursor, and passes requests it cannot answer up the chain of
// owners. DrawView() paints nothing: it sends Invalidate() upwards, and the root repaints later.
// Showing, hiding and the cursor switches all go through SetState(), which also tells the owner
// about focus changes and moves the selection off a view being hidden. Without an owner, each
// request ends in a harmless default.
TView::TView(const TRect& bounds) : origin_(bounds.A), size_(bounds.B - bounds.A) {}

TView::~TView() {
    // A view deleted by hand while still inserted must not stay in its owner's list.
    if (owner_ != nullptr)
        owner_->Detach(this);
}

void TView::ChangeBounds(const TRect& bounds) {
    origin_ = bounds.A;
    size_ = bounds.B - bounds.A;
    DrawView();
}

void TView::MoveTo(int x, int y) {
    ChangeBounds(TRect(TPoint{x, y}, TPoint{x, y} + size_));
}

void TView::CalcBounds(TRect& bounds, TPoint delta) const {
    bounds = GetBounds();
    if (owner_ == nullptr)
        return;
    const TPoint s = owner_->Size();
    // The owner already has its new size, so the old one is size - d. When it grows from 80 to
    // 100, an edge at 40 moves to 60, or with gfGrowRel to (40 * 100 + 40) / 80 = 50, rounded to
    // nearest. An old size of 0 leaves the edge alone.
    auto grow = [this](int& v, int size, int d) {
        if ((GrowMode & gfGrowRel) != 0) {
            const int old = size - d;
            if (old != 0)
                v = (v * size + old / 2) / old;
        } else {
            v += d;
        }
    };
    // Each edge follows its own flag: the high edge alone stretches the view, while both edges
    // together shift it if gfGrowRel is off.
    if ((GrowMode & gfGrowLoX) != 0)
        grow(bounds.A.X, s.X, delta.X);
    if ((GrowMode & gfGrowHiX) != 0)
        grow(bounds.B.X, s.X, delta.X);
    if ((GrowMode & gfGrowLoY) != 0)
        grow(bounds.A.Y, s.Y, delta.Y);
    if ((GrowMode & gfGrowHiY) != 0)
        grow(bounds.B.Y, s.Y, delta.Y);
}

TPoint TView::MakeGlobal(TPoint local) const {
    // A view at (2,1) in an ownerless group at (10,5) maps its (0,0) to (12,6); MakeLocal()
    // subtracts the same origins.
    for (const TView* v = this; v != nullptr; v = v->owner_) local = local + v->origin_;
    return local;
}

TPoint TView::MakeLocal(TPoint global) const {
    for (const TView* v = this; v != nullptr; v = v->owner_) global = global - v->origin_;
    return global;
}

bool TView::MouseInView(TPoint global) const {
    return GetExtent().Contains(MakeLocal(global));
}

void TView::Draw(TCanvas& canvas) {
    canvas.Fill(GetExtent(), U' ', 0x07);
}

void TView::DrawView() {
    Invalidate();
}

void TView::HandleEvent(TEvent&) {}

void TView::ClearEvent(TEvent& event) {
    event.What = evNothing;
    // Leaves a mark of which view took the event.
    event.Message.InfoPtr = this;
}

void TView::PutEvent(const TEvent& event) {
    if (owner_ != nullptr)
        owner_->PutEvent(event);
}

bool TView::GetEvent(TEvent& event) {
    return owner_ != nullptr && owner_->GetEvent(event);
}

void TView::Invalidate() {
    if (owner_ != nullptr)
        owner_->Invalidate();
}

void TView::SetState(uint16_t state, bool enable) {
    const uint16_t before = state_;
    if (enable)
        state_ |= state;
    else
        state_ &= static_cast<uint16_t>(~state);
    // Holds only the bits that really flipped, so setting a state twice sends no second broadcast.
    const uint16_t changed = before ^ state_;

    // Tests the requested bits, not the changed ones: selecting a view again still gives it the
    // focus if its owner has gained it since. The nested call sends the focus broadcast; changed
    // was computed before it, so none is sent twice.
    if ((state & sfSelected) != 0) {
        // Focus follows selection only where the whole chain of owners is focused.
        const bool focus = enable && (owner_ == nullptr || owner_->GetState(sfFocused));
        if (focus != GetState(sfFocused))
            SetState(sfFocused, focus);
    }
    if ((changed & sfFocused) != 0 && owner_ != nullptr) {
        // Labels and default buttons watch these to follow the focus.
        TEvent note = TEvent::Broadcast(enable ? cmReceivedFocus : cmReleasedFocus, this);
        owner_->HandleEvent(note);
    }
    // The visible bit is already off when the owner looks for another view to select.
    if ((changed & sfVisible) != 0 && !enable && owner_ != nullptr && owner_->Current() == this)
        owner_->SelectNext(true);
    if (changed != 0)
        DrawView();
}

bool TView::Focus() {
    if (owner_ != nullptr) {
        // Owners come first, because a view can take the focus only from an owner that has it.
        if (!owner_->Focus())
            return false;
        owner_->SetCurrent(this);
    }
    return true;
}

void TView::Select() {
    // Unlike Focus(), this leaves the owners further up as they are and ignores a view that is not
    // selectable.
    if (owner_ != nullptr && (Options & ofSelectable) != 0)
        owner_->SetCurrent(this);
}

void TView::Show() {
    SetState(sfVisible, true);
}
void TView::Hide() {
    SetState(sfVisible, false);
}

void TView::SetCursor(int x, int y) {
    if (cursor_ == TPoint{x, y})
        return;
    cursor_ = {x, y};
    DrawView();
}

void TView::ShowCursor() {
    SetState(sfCursorVis, true);
}
void TView::HideCursor() {
    SetState(sfCursorVis, false);
}
void TView::BlockCursor() {
    SetState(sfCursorIns, true);
}
void TView::NormalCursor() {
    SetState(sfCursorIns, false);
}

bool TView::CommandEnabled(uint16_t command) const {
    return owner_ == nullptr || owner_->CommandEnabled(command);
}

void TView::EndModal(uint16_t command) {
    if (owner_ != nullptr)
        owner_->EndModal(command);
}

bool TView::Valid(uint16_t) {
    return true;
}

TProgram* TView::Program() const {
    return owner_ != nullptr ? owner_->Program() : nullptr;
}
