// SPDX-License-Identifier: MIT
#include "tui/core/program.h"

#include <algorithm>
#include <chrono>

#include "tui/core/commands.h"
#include "tui/core/desktop.h"
#include "tui/core/window.h"

namespace {
// Runs the root of the view tree: it splits the screen into a menu row, a desktop and a status
// row, feeds events to the views and paints them into a buffer for the display. GetEvent() serves
// posted events first and turns to the input source only when none are left. A view that changes
// merely sets dirty_, so many changes share one Redraw() just before the next wait. InitScreen()
// fills in the desktop and the bars; until then their pointers are null, which the event and modal
// paths allow for.
TRect MenuBarRect(TPoint size) {
    return {0, 0, size.X, std::min(1, size.Y)};
}
TRect StatusLineRect(TPoint size) {
    return {0, std::max(0, size.Y - 1), size.X, size.Y};
}
TRect DesktopRect(TPoint size) {
    // The inner max keeps the rectangle from turning inside out on a tiny screen: at height 1 both
    // bars share row 0 and the desktop spans rows 1 to 1, which is empty.
    const int top = std::min(1, size.Y);
    return {0, top, size.X, std::max(top, size.Y - 1)};
}

TPoint ClampedSize(TPoint size) {
    return {std::max(0, size.X), std::max(0, size.Y)};
}
}  // namespace

TProgram::TProgram(TDisplay& display, TInputSource& input)
    : TGroup(TRect(TPoint{0, 0}, ClampedSize(display.Size()))), display_(display), input_(input) {
    const TPoint size = ClampedSize(display.Size());
    screen_.Resize(size.X, size.Y);
    // A selected view gets the focus only if its owner has it, so the root takes the focus before
    // any child is inserted.
    SetState(sfSelected | sfFocused | sfActive, true);
}

TProgram::~TProgram() = default;

void TProgram::InitScreen() {
    const TPoint size = Size();
    if (std::unique_ptr<TDesktop> desktop = InitDesktop(DesktopRect(size))) {
        // The desktop goes in first because later views are drawn in front, which keeps the bars
        // above it.
        desktop_ = Insert(std::move(desktop));
        SetCurrent(desktop_);
    }
    if (std::unique_ptr<TView> statusLine = InitStatusLine(StatusLineRect(size)))
        statusLine_ = Insert(std::move(statusLine));
    if (std::unique_ptr<TView> menuBar = InitMenuBar(MenuBarRect(size))) {
        // The bar's key codes and F10 work from anywhere outside modal views.
        menuBar->Options |= ofPreProcess;
        menuBar_ = Insert(std::move(menuBar));
    }
    DrawView();
}

std::unique_ptr<TView> TProgram::InitMenuBar(TRect) {
    return nullptr;
}
std::unique_ptr<TView> TProgram::InitStatusLine(TRect) {
    return nullptr;
}
std::unique_ptr<TDesktop> TProgram::InitDesktop(TRect r) {
    return std::make_unique<TDesktop>(r);
}

void TProgram::Run() {
    SetState(sfModal, true);
    Execute();
    SetState(sfModal, false);
}

void TProgram::HandleEvent(TEvent& event) {
    // The views see the event first, so a quit command ends the run only if none of them has
    // cleared it.
    TGroup::HandleEvent(event);
    if (event.What == evCommand && event.Message.Command == cmQuit) {
        ClearEvent(event);
        EndModal(cmQuit);
    }
}

void TProgram::Idle() {}

void TProgram::PutEvent(const TEvent& event) {
    pending_.push_back(event);
}

bool TProgram::GetEvent(TEvent& event) {
    // Posted events skip both idling and repainting, so a chain of them is worked off before the
    // screen is drawn again.
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.pop_front();
    } else {
        Idle();
        if (dirty_)
            Redraw();
        event = input_.WaitEvent(IdleTimeout());
        // The resize is dealt with here and handed on as an empty event; the caller's loop makes
        // one more pass and the status line is not asked.
        if (event.What == evResize) {
            Resize();
            event = TEvent{};
            return true;
        }
    }
    // The status line sees every key, presses on it, and every release (it
    // ignores a release unless one of its keys is held).
    if (statusLine_ != nullptr && statusLine_->GetState(sfVisible) &&
        (event.What == evKeyDown || event.What == evMouseUp ||
         (event.What == evMouseDown && statusLine_->MouseInView(event.Mouse.Where))))
        statusLine_->HandleEvent(event);
    return true;
}

uint16_t TProgram::ExecView(TView* view) {
    // The desktop becomes the owner for the run, so the view is clipped to the rows between the
    // bars. Without a desktop the root itself takes that part.
    if (desktop_ != nullptr)
        return desktop_->ExecView(view);
    return TGroup::ExecView(view);
}

void TProgram::EnableCommands(std::initializer_list<uint16_t> commands) {
    // The flag gives one announcement for the whole list, and none if every command was enabled
    // already.
    bool changed = false;
    for (uint16_t c : commands) {
        if (!commands_.Has(c)) {
            commands_.Enable(c);
            changed = true;
        }
    }
    if (changed)
        AnnounceCommandSet();
}

void TProgram::DisableCommands(std::initializer_list<uint16_t> commands) {
    bool changed = false;
    for (uint16_t c : commands) {
        if (commands_.Has(c)) {
            commands_.Disable(c);
            changed = true;
        }
    }
    if (changed)
        AnnounceCommandSet();
}

void TProgram::AnnounceCommandSet() {
    TEvent note = TEvent::Broadcast(cmCommandSetChanged);
    // The broadcast goes straight to the children and not through the queue, so they know the new
    // set before this call returns.
    TGroup::HandleEvent(note);
    DrawView();
}

namespace {
// The focused leaf of the tree, following the current view of each group.
const TView* FocusedLeaf(const TView* view) {
    // The cast fails on a view that is no group, which ends the descent; a group without a current
    // view counts as the leaf itself.
    while (const auto* group = dynamic_cast<const TGroup*>(view)) {
        if (group->Current() == nullptr)
            break;
        view = group->Current();
    }
    return view;
}

// The cursor shows only where every owner lets it through.
bool CursorVisible(const TView* leaf, TPoint global) {
    if (!leaf->GetState(sfCursorVis) || !leaf->GetState(sfFocused))
        return false;
    // The point is tested against each owner too, since a cursor inside its own view can still lie
    // in a part that an owner clips away.
    for (const TView* v = leaf; v != nullptr; v = v->Owner())
        if (!v->GetState(sfVisible) || !v->MouseInView(global))
            return false;
    return true;
}
}  // namespace

void TProgram::Redraw() {
    // Cells that no view paints would otherwise keep the previous picture.
    screen_.Fill(TCell{});
    TCanvas canvas(screen_, TPoint{0, 0}, TRect(TPoint{0, 0}, screen_.Size()));
    Draw(canvas);
    const TView* leaf = FocusedLeaf(this);
    const TPoint global = leaf->MakeGlobal(leaf->Cursor());
    if (leaf != this && CursorVisible(leaf, global))
        display_.Present(
            screen_, global,
            leaf->GetState(sfCursorIns) ? TCursorShape::Block : TCursorShape::Underline);
    else
        display_.Present(screen_, TPoint{0, 0}, TCursorShape::Hidden);
    // Cleared after drawing, so an Invalidate() made by a Draw() does not cause another repaint.
    dirty_ = false;
}

int TProgram::IdleTimeout() const {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // One millisecond past the boundary, so the wake-up finds the new second
    // and the loop does not wake a second time just before it.
    const int rest = static_cast<int>(1000 - ms % 1000) + 1;
    // At 250 ms into a second the rest is 751. Times after the epoch give 2 to 1001; a clock set
    // before it has a negative remainder, and the upper limit catches that.
    return std::clamp(rest, 1, 1001);
}

void TProgram::Resize() {
    const TPoint size = ClampedSize(display_.Size());
    // Must be taken before ChangeBounds() below overwrites the old size.
    const TPoint delta = size - Size();
    screen_.Resize(size.X, size.Y);
    // The base version sets only the program's own bounds. The loop places the children, as the
    // desktop and bars get fixed rows whatever their grow mode says.
    TView::ChangeBounds(TRect(TPoint{0, 0}, size));
    for (TView* child : Children()) {
        if (child == desktop_) {
            child->ChangeBounds(DesktopRect(size));
        } else if (child == statusLine_) {
            child->ChangeBounds(StatusLineRect(size));
        } else if (child == menuBar_) {
            child->ChangeBounds(MenuBarRect(size));
        } else {
            TRect r;
            child->CalcBounds(r, delta);
            child->ChangeBounds(r);
        }
    }
    display_.Invalidate();
    Redraw();
}
