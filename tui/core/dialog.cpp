// SPDX-License-Identifier: MIT
#include "tui/core/dialog.h"

#include "tui/core/colors.h"
#include "tui/core/commands.h"
#include "tui/core/keys.h"

TDialog::TDialog(const TRect& bounds, std::string title) : TWindow(bounds, std::move(title)) {}

TAttr TDialog::FrameAttr(bool active) const {
    return active ? Colors::DialogFrameActive : Colors::DialogFramePassive;
}
TAttr TDialog::BackAttr() const {
    return Colors::DialogBack;
}
TAttr TDialog::IconAttr() const {
    return Colors::DialogFrameIcon;
}

void TDialog::HandleEvent(TEvent& event) {
    // The children come first. If one of them used up the event, What is evNothing and the switch
    // below does nothing.
    TWindow::HandleEvent(event);
    switch (event.What) {
        case evKeyDown:
            switch (event.KeyDown.KeyCode) {
                case kbEsc:
                    ClearEvent(event);
                    // Esc doesn't end the run itself: it becomes a command, so that it is subject
                    // to the same sfModal test as the other closing commands.
                    PutEvent(TEvent::Command(cmCancel));
                    break;
                case kbEnter: {
                    ClearEvent(event);
                    // Only this dialog's buttons hear it, not those of other windows.
                    TEvent press = TEvent::Broadcast(cmDefault);
                    // Named with its class to skip the overrides of TDialog and TWindow: the
                    // broadcast goes straight to the children, in insertion order, until one
                    // clears it.
                    TGroup::HandleEvent(press);
                    break;
                }
                case kbTab:
                    // Shift+Tab may come as kbTab with the kbShift modifier or as kbShiftTab; both
                    // go backwards.
                    SelectNext((event.KeyDown.Modifiers & kbShift) == 0);
                    ClearEvent(event);
                    break;
                case kbShiftTab:
                    SelectNext(false);
                    ClearEvent(event);
                    break;
                default:
                    break;
            }
            break;
        case evCommand:
            switch (event.Message.Command) {
                case cmOK:
                case cmCancel:
                case cmYes:
                case cmNo:
                    // When the dialog is not modal, the command stays uncleared for other
                    // handlers.
                    if (GetState(sfModal)) {
                        const uint16_t command = event.Message.Command;
                        ClearEvent(event);
                        EndModal(command);
                    }
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

bool TDialog::Valid(uint16_t command) {
    // Cancelling skips the children's checks, so bad input can't hold the user in the dialog. For
    // other commands, one child that answers false makes Execute go on running.
    if (command == cmCancel)
        return true;
    return TGroup::Valid(command);
}
