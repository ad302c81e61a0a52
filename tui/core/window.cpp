// SPDX-License-Identifier: MIT
#include "tui/core/window.h"
#include "text/display.h"

#include <algorithm>

#include "text/utf8.h"
#include "tui/core/canvas.h"
#include "tui/core/colors.h"
#include "tui/core/commands.h"

namespace {
// Draws a framed window and turns clicks on its top row and close commands into moving or closing
// it. HandleEvent tests the close icon first, then starts a drag, and passes other events to the
// group before looking for cmClose itself. DragFrom runs its own event loop until the drag ends,
// and sfDragging makes Draw use the single frame meanwhile. Close may delete the object, so its
// callers return at once.
struct TFrameChars {
    char32_t Tl, Tr, Bl, Br, H, V;
};
constexpr TFrameChars kDouble{U'╔', U'╗', U'╚', U'╝', U'═', U'║'};
constexpr TFrameChars kSingle{U'┌', U'┐', U'└', U'┘', U'─', U'│'};

// Columns 2 to 4 of the top row.
constexpr int kIconLeft = 2;
// One past the icon's last column, so the hit test is half-open and column 5 stays free for the
// blank before the title.
constexpr int kIconRight = 5;
}  // namespace

TWindow::TWindow(const TRect& bounds, std::string title)
    : TGroup(bounds), title_(std::move(title)) {
    Options |= ofSelectable | ofTopSelect;
    // During construction this call reaches TWindow::SetState, even when a derived class overrides
    // it.
    SetState(sfShadow, true);
}

void TWindow::SetTitle(std::string title) {
    title_ = std::move(title);
    DrawView();
}

TAttr TWindow::FrameAttr(bool active) const {
    return active ? Colors::WindowFrameActive : Colors::WindowFramePassive;
}
TAttr TWindow::BackAttr() const {
    return Colors::WindowBack;
}
TAttr TWindow::IconAttr() const {
    return Colors::WindowFrameIcon;
}

void TWindow::Draw(TCanvas& canvas) {
    const int w = Size().X;
    const int h = Size().Y;
    const bool active = GetState(sfActive);
    const TAttr frame = FrameAttr(active);
    const TFrameChars& c = active && !GetState(sfDragging) ? kDouble : kSingle;

    canvas.Fill(GetExtent(), U' ', BackAttr());
    canvas.Fill(TRect(1, 0, w - 1, 1), c.H, frame);
    canvas.Fill(TRect(1, h - 1, w - 1, h), c.H, frame);
    canvas.Fill(TRect(0, 1, 1, h - 1), c.V, frame);
    canvas.Fill(TRect(w - 1, 1, w, h - 1), c.V, frame);
    canvas.Put(0, 0, c.Tl, frame);
    canvas.Put(w - 1, 0, c.Tr, frame);
    canvas.Put(0, h - 1, c.Bl, frame);
    canvas.Put(w - 1, h - 1, c.Br, frame);

    // The title sits between the close icon and the right corner, with a
    // blank on either side.
    const int left = (Flags & wfClose) != 0 ? kIconRight + 1 : 2;
    const int room = w - 2 - left;
    // Counts decoded characters, not bytes: an umlaut takes two bytes in UTF-8 and would push the
    // title off centre.
    const int titleLen = static_cast<int>(DecodeForDisplay(title_).size());
    if (titleLen > 0 && room > 0) {
        const int len = std::min(titleLen, room);
        // With w = 20 and a close icon, left is 6 and room 12: a title of 4 starts at 8, while one
        // of 12 is pushed from 4 to 6. As len never exceeds room, the bounds stay in order.
        const int x = std::clamp((w - len) / 2, left, w - 2 - len);
        canvas.Put(x - 1, 0, U' ', frame);
        canvas.Put(x + len, 0, U' ', frame);
        canvas.Text(x, 0, title_, frame, len);
    }
    if ((Flags & wfClose) != 0 && w >= kIconRight + 1) {
        canvas.Put(kIconLeft, 0, U'[', frame);
        canvas.Put(kIconLeft + 1, 0, U'■', IconAttr());
        canvas.Put(kIconLeft + 2, 0, U']', frame);
    }
    // Comes last, since the fill above would otherwise paint over what the group draws.
    TGroup::Draw(canvas);
}

void TWindow::HandleEvent(TEvent& event) {
    if (event.What == evMouseDown && MouseInView(event.Mouse.Where)) {
        const TPoint p = MakeLocal(event.Mouse.Where);
        if (p.Y == 0) {
            if ((Flags & wfClose) != 0 && p.X >= kIconLeft && p.X < kIconRight) {
                // Close() may delete this window: nothing of it is touched afterwards.
                ClearEvent(event);
                Close();
                return;
            }
            if ((Flags & wfMove) != 0) {
                ClearEvent(event);
                DragFrom(p);
                return;
            }
        }
    }
    TGroup::HandleEvent(event);
    // A null InfoPtr addresses whichever window gets the command; a pointer to another window
    // leaves it unhandled here.
    if (event.What == evCommand && event.Message.Command == cmClose && (Flags & wfClose) != 0 &&
        (event.Message.InfoPtr == nullptr || event.Message.InfoPtr == this)) {
        ClearEvent(event);
        Close();
        return;
    }
}

void TWindow::DragFrom(TPoint grip) {
    if (Owner() == nullptr)
        return;
    dragOffset_ = grip;
    SetState(sfDragging, true);
    for (;;) {
        TEvent e;
        if (!GetEvent(e))
            break;
        if (e.What == evMouseMove || e.What == evMouseUp || e.What == evMouseAuto) {
            // Owner coordinates stay put while the window moves: gripped at column 5 with the
            // mouse at 20, it goes to x = 15.
            const TPoint inOwner = Owner()->MakeLocal(e.Mouse.Where);
            const TPoint ownerSize = Owner()->Size();
            // Keep a piece of the title row on the owner so it can be grabbed again.
            const int x = std::clamp(inOwner.X - dragOffset_.X, std::min(0, 2 - Size().X),
                                     std::max(0, ownerSize.X - 2));
            // Only the top row can be gripped, so it may not rise above the owner; with 25 rows, y
            // runs from 0 to 24.
            const int y = std::clamp(inOwner.Y - dragOffset_.Y, 0, std::max(0, ownerSize.Y - 1));
            if (TPoint{x, y} != Origin())
                MoveTo(x, y);
            // Tested after the move, so the release position counts too.
            if (e.What == evMouseUp)
                break;
        } else if (e.What == evKeyDown || e.What == evMouseDown || e.What == evCommand) {
            // A lost button release must not hold the program: the next
            // key or click ends the drag and is handled as usual.
            PutEvent(e);
            break;
        }
    }
    SetState(sfDragging, false);
}

void TWindow::Close() {
    if (GetState(sfModal)) {
        EndModal(cmCancel);
        return;
    }
    // Valid can refuse, which leaves a modeless window open; the modal path above doesn't ask
    // here.
    if (!Valid(cmClose))
        return;
    if (TGroup* owner = Owner())
        owner->Destroy(this);
}

void TWindow::SetState(uint16_t state, bool enable) {
    TGroup::SetState(state, enable);
    if ((state & sfSelected) != 0)
        TView::SetState(sfActive, enable);
}
