// SPDX-License-Identifier: MIT
#include "tui/controls/button.h"

#include "tui/core/colors.h"
#include "tui/core/commands.h"
#include "tui/core/group.h"
#include "tui/core/hot_key.h"
#include "tui/core/keys.h"

namespace {
// Draws a push button with its shadow and turns mouse, key and broadcast events into its command.
// HandleEvent leads to Press, for a mouse click by way of TrackMouse, which follows the pointer
// until the release. The default role has a fixed part in flags_ and a changing part in
// amDefault_: a focus change runs through SetState to MakeDefault, which broadcasts to the
// siblings so that the real default button yields or returns. The mouse code sets down_, and Draw
// reads it to shift the face.
constexpr char32_t kShadowRight = U'\u2584';  // lower half block
constexpr char32_t kShadowBelow = U'\u2580';  // upper half block
}  // namespace

TButton::TButton(const TRect& bounds, std::string title, uint16_t command, uint8_t flags)
    : TView(bounds),
      title_(std::move(title)),
      command_(command),
      flags_(flags),
      amDefault_((flags & bfDefault) != 0) {
    Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
}

void TButton::SetTitle(std::string title) {
    title_ = std::move(title);
    DrawView();
}

bool TButton::Usable() const {
    // The command is asked directly as well, so a button whose disabled state has not yet caught
    // up with the command set still refuses.
    return !GetState(sfDisabled) && CommandEnabled(command_);
}

void TButton::Draw(TCanvas& canvas) {
    const int w = Size().X;
    // The last column is kept for the shadow unless the button is only one cell wide.
    const int faceWidth = w > 1 ? w - 1 : w;
    const auto [face, hot] = Colors::ButtonColors(Usable(), GetState(sfFocused), amDefault_);

    // Held down, the face moves one cell right onto its shadow.
    const int shift = down_ ? 1 : 0;
    canvas.Fill({0, 0, w, 2}, U' ', Colors::ButtonShadow);
    canvas.Fill({shift, 0, shift + faceWidth, 1}, U' ', face);
    const int len = HotTextLength(title_);
    // With a width of 12 the face has 11 cells, and a title of 4 starts at (11 - 4) / 2 = 3. A
    // title longer than the face gives a negative start, which is raised to 0.
    int x = (flags_ & bfLeftJust) != 0 ? 1 : (faceWidth - len) / 2;
    if (x < 0)
        x = 0;
    canvas.HotText(shift + x, 0, title_, face, hot, faceWidth - x);
    if (!down_ && w > 1) {
        canvas.Put(w - 1, 0, kShadowRight, Colors::ButtonShadow);
        for (int i = 1; i < w; ++i) canvas.Put(i, 1, kShadowBelow, Colors::ButtonShadow);
    }
}

void TButton::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    switch (event.What) {
        case evMouseDown:
            if (!MouseInView(event.Mouse.Where))
                return;
            if (!Usable()) {
                // A click on an unusable button is still consumed, so nothing behind it reacts.
                ClearEvent(event);
                return;
            }
            TrackMouse(event);
            break;
        case evMouseUp:
            // Only reached without a program to track the mouse with.
            if (down_) {
                down_ = false;
                DrawView();
                if (MouseInView(event.Mouse.Where))
                    Press();
                ClearEvent(event);
            }
            break;
        case evKeyDown: {
            if (!Usable())
                return;
            const TKeyEvent& key = event.KeyDown;
            // The plain letter counts only in the post-process phase, after the focused view has
            // had its chance at the key.
            const bool plain = Owner() != nullptr && Owner()->Phase == TPhase::PostProcess;
            const bool mine = IsHotKey(key, HotKeyOf(title_), plain);
            const bool focusedPress =
                GetState(sfFocused) &&
                (key.KeyCode == kbSpace || key.CharCode == U' ' || key.KeyCode == kbEnter);
            if (mine || focusedPress) {
                Press();
                ClearEvent(event);
            }
            break;
        }
        case evBroadcast:
            switch (event.Message.Command) {
                case cmDefault:
                    // Tests the current role rather than the flag, so the default button stays
                    // quiet while another button has taken the role.
                    if (amDefault_ && Usable()) {
                        Press();
                        ClearEvent(event);
                    }
                    break;
                case cmGrabDefault:
                case cmReleaseDefault:
                    // Only a button built with bfDefault follows these messages; the others change
                    // their role through their own focus.
                    if ((flags_ & bfDefault) != 0 && event.Message.InfoPtr != this) {
                        amDefault_ = event.Message.Command == cmReleaseDefault;
                        DrawView();
                    }
                    break;
                case cmCommandSetChanged:
                    // Equal values mean the two disagree: disabled while the command is enabled,
                    // or the reverse.
                    if (GetState(sfDisabled) == CommandEnabled(command_))
                        SetState(sfDisabled, !CommandEnabled(command_));
                    DrawView();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void TButton::TrackMouse(TEvent& event) {
    down_ = true;
    DrawView();
    bool inside = true;
    for (bool first = true;; first = false) {
        TEvent e;
        // Without an event on the first try, down_ stays set and the evMouseUp case finishes the
        // click. A later failure ends the tracking without a press.
        if (!GetEvent(e)) {
            if (first) {
                // No loop to follow the mouse in: the release arrives as an event.
                ClearEvent(event);
                return;
            }
            inside = false;
            break;
        }
        if (e.What == evMouseUp) {
            inside = MouseInView(e.Mouse.Where);
            break;
        }
        if (e.What == evMouseMove || e.What == evMouseAuto) {
            const bool now = MouseInView(e.Mouse.Where);
            // Redraws only when the pointer crosses the edge, not on every move.
            if (now != down_) {
                down_ = now;
                DrawView();
            }
            continue;
        }
        if (e.What == evNothing)
            continue;
        // A terminal that lost the release: end here and let the event run.
        PutEvent(e);
        inside = false;
        break;
    }
    down_ = false;
    DrawView();
    ClearEvent(event);
    if (inside)
        Press();
}

void TButton::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    // These states affect the colors, so the face is drawn again.
    if ((state & (sfSelected | sfActive | sfFocused | sfDisabled)) != 0)
        DrawView();
    if ((state & sfFocused) != 0)
        MakeDefault(enable);
}

void TButton::MakeDefault(bool enable) {
    // A real default button keeps its role whether focused or not, and has nobody to notify.
    if ((flags_ & bfDefault) != 0)
        return;
    amDefault_ = enable;
    // The real default button steps back while another one has the focus.
    if (TGroup* owner = Owner()) {
        TEvent e = TEvent::Broadcast(enable ? cmGrabDefault : cmReleaseDefault, this);
        for (TView* v : owner->Children()) {
            if (v == this)
                continue;
            // Each sibling gets a fresh copy, because a handler may clear the event it is given.
            TEvent copy = e;
            v->HandleEvent(copy);
        }
    }
    DrawView();
}

void TButton::Press() {
    if (!Usable())
        return;
    TGroup* owner = Owner();
    if (owner != nullptr) {
        // Sent to the owner before the command, so views that record their history have done so
        // when the command is handled.
        TEvent record = TEvent::Broadcast(cmRecordHistory, this);
        owner->HandleEvent(record);
    }
    if ((flags_ & bfBroadcast) != 0) {
        // With an owner the broadcast is handled before Press returns, while an ordinary command
        // goes through PutEvent.
        TEvent e = TEvent::Broadcast(command_, this);
        if (owner != nullptr)
            owner->HandleEvent(e);
        else
            PutEvent(e);
    } else {
        PutEvent(TEvent::Command(command_, this));
    }
}
