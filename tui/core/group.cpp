// SPDX-License-Identifier: MIT
#include "tui/core/group.h"

#include <algorithm>

#include "tui/core/colors.h"
#include "tui/core/commands.h"

namespace {
// The shadow keeps the characters and dims them to dark grey on black.

bool CanFocus(const TView* v) {
    return (v->Options & ofSelectable) != 0 && v->GetState(sfVisible) && !v->GetState(sfDisabled);
}

// Focused and positional events skip hidden and disabled views.
bool TakesInput(const TView* v) {
    return v->GetState(sfVisible) && !v->GetState(sfDisabled);
}
}  // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) {}

TGroup::~TGroup() {
    // Children are told nothing: their owner is already half gone.
    current_ = nullptr;
    while (!children_.empty()) {
        // The child leaves the list and loses its owner before it is deleted, so its destructor
        // finds no way back into this group.
        TView* child = children_.back();
        children_.pop_back();
        child->owner_ = nullptr;
        delete child;
    }
}

// The group owns the view from here on and deletes it in its destructor. A view of another group
// is taken out of it first, so it is never in two lists.
void TGroup::Adopt(TView* view) {
    if (view == nullptr || view->owner_ == this)
        return;
    if (view->owner_ != nullptr)
        view->owner_->Take(view);
    children_.push_back(view);
    view->owner_ = this;
    if ((view->Options & ofCentered) != 0)
        CenterChild(view);
    // The first view able to take the focus becomes current; later ones don't displace it.
    if (current_ == nullptr && CanFocus(view))
        SetCurrent(view);
    DrawView();
}

// Only unhooks the view: it is neither deleted nor told that it is no longer selected. Take does
// the telling first.
void TGroup::Detach(TView* view) {
    auto it = std::find(children_.begin(), children_.end(), view);
    if (it == children_.end())
        return;
    children_.erase(it);
    view->owner_ = nullptr;
    if (current_ == view)
        current_ = nullptr;
    DrawView();
}

bool TGroup::Take(TView* view) {
    if (view == nullptr || view->owner_ != this)
        return false;
    const bool wasCurrent = current_ == view;
    // Done while the view is still a child, so that it loses sfSelected in the normal way before
    // it is unhooked.
    if (wasCurrent)
        SetCurrent(nullptr);
    Detach(view);
    if (wasCurrent) {
        // The front-most view that can take the focus inherits it.
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            if (CanFocus(*it)) {
                SetCurrent(*it);
                break;
            }
        }
    }
    return true;
}

void TGroup::Destroy(TView* view) {
    // Take refuses a view that is not a child of this group, and such a view is not deleted.
    if (Take(view))
        delete view;
}

void TGroup::SetCurrent(TView* view) {
    if (view == current_)
        return;
    if (view != nullptr && view->owner_ != this)
        return;
    TView* old = current_;
    // Set before the views are told, so that code run by SetState already sees the new current
    // view.
    current_ = view;
    if (old != nullptr)
        old->SetState(sfSelected, false);
    // Deselecting the old view may have run code that changed current_ again; then this view must
    // not be marked as selected.
    if (view != nullptr && current_ == view)
        view->SetState(sfSelected, true);
}

void TGroup::SelectNext(bool forwards) {
    const int n = static_cast<int>(children_.size());
    if (n == 0)
        return;
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (children_[i] == current_)
            start = i;
    // With no current view, the first step has to land on an end of the list: of 4 children,
    // forwards goes from 3 to 0, backwards from 0 to 3.
    if (start < 0)
        start = forwards ? n - 1 : 0;
    for (int step = 1; step <= n; ++step) {
        // The added n is needed because % keeps the sign: -1 % 4 is -1, which becomes 3. The last
        // step comes back to the start, so a lone focusable view stays current.
        const int i = ((start + (forwards ? step : -step)) % n + n) % n;
        if (CanFocus(children_[i])) {
            SetCurrent(children_[i]);
            return;
        }
    }
}

TView* TGroup::FirstSelectable() const {
    for (TView* v : children_)
        if (CanFocus(v))
            return v;
    return nullptr;
}

void TGroup::CenterChild(TView* view) const {
    TPoint origin = view->Origin();
    const TPoint size = view->Size();
    // In a group 80 cells wide, a view of 30 goes to column 25; one of 100 would go to -10 and is
    // put at 0.
    if ((view->Options & ofCenterX) != 0)
        origin.X = std::max(0, (Size().X - size.X) / 2);
    if ((view->Options & ofCenterY) != 0)
        origin.Y = std::max(0, (Size().Y - size.Y) / 2);
    if (origin != view->Origin())
        view->MoveTo(origin.X, origin.Y);
}

void TGroup::Draw(TCanvas& canvas) {
    // Insertion order is also the depth: later children cover earlier ones. A shadow is drawn
    // right after its view, so it falls on the views behind and is covered by those in front.
    for (TView* child : children_) {
        if (!child->GetState(sfVisible))
            continue;
        TCanvas sub = canvas.Sub(child->GetBounds());
        child->Draw(sub);
        if (child->GetState(sfShadow)) {
            const TRect b = child->GetBounds();
            // For a view at (5,3)-(25,10), this strip is (25,4)-(27,11) and the one below is
            // (7,10)-(25,11). They meet at the corner without overlapping.
            canvas.Shade(TRect(b.B.X, b.A.Y + 1, b.B.X + 2, b.B.Y + 1), Colors::Shadow);
            canvas.Shade(TRect(b.A.X + 2, b.B.Y, b.B.X, b.B.Y + 1), Colors::Shadow);
        }
    }
}

void TGroup::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if ((event.What & (evKeyboard | evCommand)) != 0) {
        // Work on a copy: a handler may insert or destroy views, so a view of
        // the copy is looked at only while it is still a child.
        const std::vector<TView*> views = children_;
        auto offer = [&](TView* v, uint16_t option) {
            // A handler that clears the event ends all the phases that are left.
            if (event.What == evNothing)
                return;
            if (std::find(children_.begin(), children_.end(), v) == children_.end())
                return;
            // The focused phase passes 0 as the option, which every view satisfies, so only
            // visibility and the disabled state count there.
            if ((v->Options & option) != option || !TakesInput(v))
                return;
            v->HandleEvent(event);
        };
        // Both outer phases run in reverse insertion order: of two views with
        // the same hot key, the one inserted later (drawn in front) answers.
        Phase = TPhase::PreProcess;
        // A current view with ofPreProcess is offered the event again in the focused phase unless
        // it cleared it; Phase tells it which of the two it is in.
        for (auto it = views.rbegin(); it != views.rend(); ++it) offer(*it, ofPreProcess);
        Phase = TPhase::Focused;
        if (current_ != nullptr)
            offer(current_, 0);
        Phase = TPhase::PostProcess;
        for (auto it = views.rbegin(); it != views.rend(); ++it) offer(*it, ofPostProcess);
        Phase = TPhase::Focused;
    } else if ((event.What & evMouse) != 0) {
        TView* target = nullptr;
        // Searched from the end of the list, so the view in front gets the mouse where several
        // overlap.
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            if ((*it)->GetState(sfVisible) && (*it)->MouseInView(event.Mouse.Where)) {
                target = *it;
                break;
            }
        }
        // A disabled view still covers what is behind it: the event is dropped, not passed to the
        // view below.
        if (target == nullptr || target->GetState(sfDisabled))
            return;
        if (event.What == evMouseDown && CanFocus(target) && !target->GetState(sfFocused)) {
            // Moving the view to the end of the list brings it to the front, for drawing and for
            // later mouse events.
            if ((target->Options & ofTopSelect) != 0 && children_.back() != target) {
                children_.erase(std::find(children_.begin(), children_.end(), target));
                children_.push_back(target);
                DrawView();
            }
            // The focus moves before the event is delivered, and the same click still reaches the
            // view.
            target->Focus();
        }
        target->HandleEvent(event);
    } else if ((event.What & evBroadcast) != 0) {
        const std::vector<TView*> views = children_;
        // Unlike keys and commands, broadcasts also go to hidden and disabled children.
        for (TView* v : views) {
            if (event.What == evNothing)
                break;
            if (std::find(children_.begin(), children_.end(), v) == children_.end())
                continue;
            v->HandleEvent(event);
        }
    }
}

void TGroup::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    // Only the current child follows, and it does the same if it is a group, so the focus runs
    // down a single chain of views.
    if ((state & sfFocused) != 0 && current_ != nullptr)
        current_->SetState(sfFocused, enable);
}

void TGroup::ChangeBounds(const TRect& bounds) {
    // Worked out before TView::ChangeBounds, while Size() is still the old one: from 80x25 to
    // 100x30 gives (20,5). A mere move gives (0,0) and leaves the children alone, since their
    // bounds are relative to the group.
    const TPoint delta = (bounds.B - bounds.A) - Size();
    TView::ChangeBounds(bounds);
    if (delta == TPoint{0, 0})
        return;
    for (TView* child : children_) {
        TRect r;
        child->CalcBounds(r, delta);
        child->ChangeBounds(r);
    }
}

uint16_t TGroup::Execute() {
    running_ = true;
    for (;;) {
        // Cleared on each round: when Valid refuses the command, the run goes on as if EndModal
        // had not been called.
        ended_ = false;
        endState_ = 0;
        while (!ended_) {
            TEvent event;
            if (!GetEvent(event)) {
                // No program above to wait for events in.
                running_ = false;
                return cmCancel;
            }
            HandleEvent(event);
        }
        if (Valid(endState_))
            break;
    }
    running_ = false;
    return endState_;
}

uint16_t TGroup::ExecView(TView* view) {
    TGroup* group = dynamic_cast<TGroup*>(view);
    // Only a group has an event loop to run; for other views the answer is cmCancel, as it is for
    // a view that belongs to another group.
    if (group == nullptr)
        return cmCancel;
    if (view->owner_ != nullptr && view->owner_ != this)
        return cmCancel;
    TView* saved = current_;
    const bool inserted = view->owner_ == nullptr;
    if (inserted)
        Adopt(view);
    // Undone however the run ends: the caller owns the view and may delete
    // it while unwinding.
    struct TRunEnd {
        TGroup& Host;
        TView& View;
        TView* Saved;
        bool Inserted;
        ~TRunEnd() {
            // The modal state goes first, then the view is taken out, which may make another child
            // current; only after that is the earlier current view restored. A view that was
            // already a child stays in the group.
            View.SetState(sfModal, false);
            if (Inserted)
                Host.Take(&View);
            if (Saved != nullptr && Saved != &View && Saved->owner_ == &Host)
                Host.SetCurrent(Saved);
            Host.DrawView();
        }
    } end{*this, *view, saved, inserted};
    // Needed before the loop starts: EndModal ends a group's own run only while that group has
    // sfModal.
    view->SetState(sfModal, true);
    if (GetState(sfFocused))
        view->Focus();
    else
        SetCurrent(view);
    return group->Execute();
}

void TGroup::EndModal(uint16_t command) {
    if (GetState(sfModal)) {
        endState_ = command;
        // Only a flag: the handler that called this still finishes, and Execute looks at it after
        // HandleEvent returns.
        ended_ = true;
    } else {
        TView::EndModal(command);
    }
}

bool TGroup::Valid(uint16_t command) {
    // Stops at the first refusal, so the children after it are not asked.
    for (TView* v : children_)
        if (!v->Valid(command))
            return false;
    return true;
}

void TGroup::SetData() {
    // Nested groups are walked whether or not they carry data themselves, and a group loads its
    // own data before its children do.
    for (TView* v : children_) {
        if (v->CarriesData())
            v->LoadData();
        if (auto* g = dynamic_cast<TGroup*>(v))
            g->SetData();
    }
    DrawView();
}

void TGroup::GetData() {
    // The same walk the other way, from the views back to their data. Nothing is validated here.
    for (TView* v : children_) {
        if (v->CarriesData())
            v->StoreData();
        if (auto* g = dynamic_cast<TGroup*>(v))
            g->GetData();
    }
}
