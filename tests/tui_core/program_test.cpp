// SPDX-License-Identifier: MIT
#include "tui/core/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/tui_core/probe.h"
#include "tui/controls/button.h"
#include "tui/controls/status_line.h"
#include "tui/core/desktop.h"
#include "tui/core/dialog.h"
#include "tui/core/keys.h"
#include "tui/headless/headless_terminal.h"

namespace {
constexpr uint16_t cmSave = 103;

// With a status line whose Alt+X becomes cmSave, like the application's.
class TStatusProgram : public TTestProgram {
  public:
    explicit TStatusProgram(THeadlessTerminal& t)
        : TTestProgram(t, {}, {TStatusDef{0, 0xFFFF, {{"~Alt-X~ Sichern", kbAltX, cmSave}}}}) {}
};

// Says no to the first request to end with cmOK.
class TVeto : public TView {
  public:
    using TView::TView;
    bool Valid(uint16_t command) override {
        // Only cmOK uses up the refusal. Other commands are granted at any time and leave asked_
        // as it is.
        if (command == cmOK && !asked_) {
            asked_ = true;
            return false;
        }
        return true;
    }

  private:
    bool asked_ = false;
};

// With ofCentered the position in r does not last, only the size counts: a 30 x 8 dialog lands at
// (25, 7) on the 80 x 23 desktop.
std::unique_ptr<TDialog> NewDialog(TRect r = {0, 0, 30, 8}) {
    auto d = std::make_unique<TDialog>(r, "Dialog");
    d->Options |= ofCentered;
    return d;
}

TEST(Program, PostedEventsComeBeforeInputAndQuitEndsRun) {
    THeadlessTerminal term;
    TTestProgram app(term);
    // This event is posted inside the program, while the others wait in the terminal, and it must
    // be handled before them.
    app.PutEvent(TEvent::Command(200));
    term.PushCommand(201);
    term.PushCommand(cmQuit);
    term.PushCommand(202);  // never fetched
    app.Run();
    EXPECT_EQ(app.Commands, (std::vector<uint16_t>{200, 201}));
    // Command 202 is still waiting, which proves that the loop stopped at cmQuit instead of
    // draining the input.
    EXPECT_FALSE(term.Empty());
}

// The callback runs when the loop finds no input. By then there must have been at least one idle
// call and one repaint, or a user would wait in front of an outdated screen.
TEST(Program, IdlesAndRepaintsBeforeWaiting) {
    THeadlessTerminal term;
    TTestProgram app(term);
    // The value -1 lets the checks below fail if the callback never ran.
    int idleSeen = -1;
    int presentsSeen = -1;
    term.OnEmpty = [&](THeadlessTerminal& t) {
        idleSeen = app.IdleCalls;
        presentsSeen = t.Presents();
        t.PushCommand(cmQuit);
    };
    app.Run();
    EXPECT_GE(idleSeen, 1);
    EXPECT_GE(presentsSeen, 1);
    EXPECT_EQ(term.CellAt(0, 5).Ch, U'░');
}

// With no input and no OnEmpty callback the terminal throws. Other tests depend on this: a
// forgotten key ends them with an error.
TEST(Program, AForgottenKeyFailsInsteadOfHanging) {
    THeadlessTerminal term;
    TTestProgram app(term);
    EXPECT_THROW(app.Run(), std::runtime_error);
}

TEST(Program, IdleTimeoutReachesTheNextSecond) {
    THeadlessTerminal term;
    TTestProgram app(term);
    const int ms = app.IdleTimeout();
    // One millisecond past the next full second: 1001 when the clock stands
    // exactly on a second, as it does once in a thousand runs.
    EXPECT_GE(ms, 1);
    EXPECT_LE(ms, 1001);
}

// The status line turns Alt+X into cmSave. While the dialog is modal that command goes to its
// focused probe and stops at the dialog, although the probe does not clear it.
TEST(Program, StatusKeyInsideAModalDialogReachesOnlyTheDialog) {
    THeadlessTerminal term;
    TStatusProgram app(term);
    std::unique_ptr<TDialog> dialog = NewDialog();
    auto* probe = dialog->Insert(std::make_unique<TProbe>(TRect{2, 2, 10, 3}, "p", nullptr));
    term.PushAlt('X');
    term.PushKey(kbEsc);
    EXPECT_EQ(app.ExecView(dialog.get()), cmCancel);
    // Esc arrives as cmCancel, and the probe sees that command before the dialog ends with it.
    EXPECT_EQ(probe->Commands, (std::vector<uint16_t>{cmSave, cmCancel}));
    EXPECT_TRUE(app.Commands.empty());
    // This also destroys the probe, so its pointer must not be used from here on.
    dialog.reset();

    // Outside any dialog the same key is the application's.
    term.PushAlt('X');
    term.PushCommand(cmQuit);
    app.Run();
    EXPECT_EQ(app.Commands, (std::vector<uint16_t>{cmSave}));
}

TEST(Program, DisabledCommandsAreAnnouncedAndRefused) {
    THeadlessTerminal term;
    TStatusProgram app(term);
    // The probe takes no focus, but broadcasts reach it all the same, and that is how it learns of
    // changes to the command set.
    auto* probe =
        app.Desktop()->Insert(std::make_unique<TProbe>(TRect{0, 0, 1, 1}, "p", nullptr, 0));

    app.DisableCommands({100, cmSave});
    // Two commands are disabled in one call, yet there is only one announcement.
    EXPECT_EQ(probe->Broadcasts, (std::vector<uint16_t>{cmCommandSetChanged}));
    EXPECT_FALSE(app.CommandEnabled(cmSave));
    // A view must give the same answer as the program about which commands are enabled.
    EXPECT_FALSE(probe->CommandEnabled(100));
    EXPECT_TRUE(probe->CommandEnabled(102));
    app.DisableCommands({100});  // no change, no announcement
    EXPECT_EQ(probe->Broadcasts.size(), 1u);

    // The status key of a disabled command gives nothing.
    term.PushAlt('X');
    term.PushCommand(cmQuit);
    app.Run();
    EXPECT_TRUE(app.Commands.empty());

    // Enabling is a change again and brings the second announcement.
    app.EnableCommands({100, cmSave});
    EXPECT_EQ(probe->Broadcasts.size(), 2u);
    EXPECT_TRUE(probe->CommandEnabled(cmSave));
}

// With the veto the first cmOK is refused and the dialog stays open, so the same command is pushed
// twice. The other four cases end at the first request.
TEST(Program, ModalDialogEndsWithItsCommandAfterValid) {
    struct Case {
        uint16_t Command;
        bool Veto;
    } cases[] = {{cmOK, false}, {cmYes, false}, {cmNo, false}, {cmCancel, false}, {cmOK, true}};
    for (const Case& c : cases) {
        THeadlessTerminal term;
        TTestProgram app(term);
        std::unique_ptr<TDialog> dialog = NewDialog();
        if (c.Veto)
            dialog->Insert(std::make_unique<TVeto>(TRect{1, 1, 2, 2}));
        term.PushCommand(c.Command);
        if (c.Veto)
            term.PushCommand(c.Command);  // the second request is granted
        EXPECT_EQ(app.ExecView(dialog.get()), c.Command);
        // An empty queue shows that the vetoed dialog really needed its second command and did not
        // end at the first.
        EXPECT_TRUE(term.Empty());
        // ExecView takes the dialog off the desktop but does not destroy it. It still belongs to
        // the caller.
        EXPECT_EQ(dialog->Owner(), nullptr);
    }
}

TEST(Program, ExecDialogHandsTheDialogBackAndLeavesNothingBehindWhenTheRunThrows) {
    THeadlessTerminal term;
    TTestProgram app(term);
    TDialog* behind = app.InsertWindow(NewDialog({0, 0, 40, 12}));

    term.PushCommand(cmOK);
    // ExecDialog takes ownership for the run and gives it back in run.Dialog, with the owner and
    // the modal state already cleared.
    const auto run = app.ExecDialog(NewDialog());
    EXPECT_EQ(run.Command, cmOK);
    ASSERT_NE(run.Dialog, nullptr);
    EXPECT_EQ(run.Dialog->Owner(), nullptr);
    EXPECT_FALSE(run.Dialog->GetState(sfModal));

    // The terminal gives up waiting for input that never comes: the dialog
    // leaves the desktop and dies, the window below has the focus back.
    class TTracked : public TDialog {
      public:
        // The flag lives outside the dialog, so it can still be read after the destructor has set
        // it.
        explicit TTracked(bool& gone) : TDialog({0, 0, 30, 8}, "Weg"), gone_(gone) {}
        ~TTracked() override { gone_ = true; }

      private:
        bool& gone_;
    };
    bool gone = false;
    // No input is queued, so the run ends with the terminal's exception, and unwinding has to
    // clean up the dialog.
    EXPECT_THROW(app.ExecDialog(std::make_unique<TTracked>(gone)), std::runtime_error);
    EXPECT_TRUE(gone);
    EXPECT_EQ(app.Desktop()->Children(), (std::vector<TView*>{behind}));
    EXPECT_EQ(app.Desktop()->Current(), behind);
}

// An Enter that the focused probe does not claim becomes a cmDefault broadcast. It must stay
// inside the modal dialog, or a default button in the window behind would be pressed too.
TEST(Program, EnterPressesOnlyInsideTheModalDialog) {
    THeadlessTerminal term;
    TTestProgram app(term);
    std::unique_ptr<TDialog> behindOwn = NewDialog({0, 0, 40, 12});
    TDialog* behind = behindOwn.get();
    auto* behindProbe =
        behind->Insert(std::make_unique<TProbe>(TRect{1, 1, 5, 2}, "behind", nullptr));
    app.InsertWindow(std::move(behindOwn));

    std::unique_ptr<TDialog> dialog = NewDialog();
    auto* probe = dialog->Insert(std::make_unique<TProbe>(TRect{1, 1, 5, 2}, "front", nullptr));
    term.PushKey(kbEnter);
    term.PushKey(kbEsc);
    EXPECT_EQ(app.ExecView(dialog.get()), cmCancel);
    EXPECT_NE(std::find(probe->Broadcasts.begin(), probe->Broadcasts.end(), cmDefault),
              probe->Broadcasts.end());
    // The front probe dies with its dialog, so only the one behind is examined after this.
    dialog.reset();
    EXPECT_EQ(std::find(behindProbe->Broadcasts.begin(), behindProbe->Broadcasts.end(), cmDefault),
              behindProbe->Broadcasts.end());
    // The window below has the focus back.
    EXPECT_EQ(app.Desktop()->Current(), behind);
    EXPECT_TRUE(behindProbe->GetState(sfFocused));
}

// Tab goes from the control to OK and then to Abbruch. Enter on the control presses the default
// button and gives cmOK, while Enter after two Tabs presses the focused Abbruch and gives
// cmCancel.
TEST(Program, EnterPressesTheDefaultOrTheFocusedButton) {
    struct Case {
        const char* Name;
        std::vector<uint16_t> Keys;
        uint16_t Result;
    } cases[] = {
        {"on a control", {kbEnter}, cmOK},
        {"on the other button", {kbTab, kbTab, kbEnter}, cmCancel},
        {"back on the control", {kbTab, kbTab, kbShiftTab, kbShiftTab, kbEnter}, cmOK},
        {"Esc", {kbEsc}, cmCancel},
    };
    for (const Case& c : cases) {
        THeadlessTerminal term;
        TTestProgram app(term);
        std::unique_ptr<TDialog> dialog = NewDialog({0, 0, 40, 10});
        // Inserted first, the control has the focus when the dialog opens, and the key sequences
        // count from there.
        dialog->Insert(std::make_unique<TProbe>(TRect{2, 2, 10, 3}, "control", nullptr));
        dialog->Insert(std::make_unique<TButton>(TRect{2, 7, 12, 9}, "~O~K", cmOK, bfDefault));
        dialog->Insert(
            std::make_unique<TButton>(TRect{14, 7, 26, 9}, "~A~bbruch", cmCancel, bfNormal));
        for (uint16_t k : c.Keys) term.PushKey(k);
        EXPECT_EQ(app.ExecView(dialog.get()), c.Result) << c.Name;
        // A key left over would mean that the dialog ended earlier than the case intends.
        EXPECT_TRUE(term.Empty()) << c.Name;
    }
}

// Without a modal run there is nothing for cmCancel or cmOK to end. Both pass through the dialog
// to the program, and the dialog stays on the desktop.
TEST(Program, ModelessDialogLetsItsCommandsTravelOn) {
    THeadlessTerminal term;
    TTestProgram app(term);
    TDialog* dialog = app.InsertWindow(NewDialog());
    term.PushKey(kbEsc);
    term.PushCommand(cmOK);
    term.PushCommand(cmQuit);
    app.Run();
    EXPECT_EQ(app.Commands, (std::vector<uint16_t>{cmCancel, cmOK}));
    EXPECT_EQ(dialog->Owner(), app.Desktop());
}

// The tildes mark e as the hot key of the first and the third button, so commands 124 and 130
// compete. A small e, a capital E and Alt+E must all choose 130.
TEST(Program, OfTwoButtonsWithOneHotKeyTheLaterInsertedIsPressed) {
    const std::function<void(THeadlessTerminal&)> presses[] = {
        [](THeadlessTerminal& t) { t.PushChar(U'e'); },
        [](THeadlessTerminal& t) { t.PushChar(U'E'); },
        [](THeadlessTerminal& t) { t.PushAlt('E'); },
    };
    for (const auto& press : presses) {
        THeadlessTerminal term;
        TTestProgram app(term);
        std::unique_ptr<TDialog> dialog = NewDialog({0, 5, 51, 17});
        dialog->Flags &= ~wfClose;
        dialog->Insert(
            std::make_unique<TButton>(TRect{2, 7, 24, 9}, "Datei ~e~rstellen", 124, bfNormal));
        dialog->Insert(
            std::make_unique<TButton>(TRect{27, 7, 49, 9}, "~P~fad eintragen", 123, bfNormal));
        dialog->Insert(
            std::make_unique<TButton>(TRect{27, 9, 49, 11}, "Programm b~e~enden", 130, bfNormal));
        app.InsertWindow(std::move(dialog));
        press(term);
        term.PushCommand(cmQuit);
        app.Run();
        // Exactly one entry means that the earlier button with the same key is not pressed as
        // well.
        EXPECT_EQ(app.Commands, (std::vector<uint16_t>{130}));
    }
}

// Ends the run it is part of when it sees command 300.
class TEnder : public TView {
  public:
    using TView::TView;
    void HandleEvent(TEvent& event) override {
        if (event.What == evCommand && event.Message.Command == 300) {
            // The event is cleared first so that command 300 does not travel on to the owners
            // after the run has been ended.
            ClearEvent(event);
            EndModal(300);
        }
    }
};

// Command 301 makes the opener start the inner run from within the outer one. Command 300 then
// ends the inner run with 300, and cmOK is left to end the outer run.
TEST(Program, EndModalEndsTheInnermostRun) {
    THeadlessTerminal term;
    TTestProgram app(term);
    std::unique_ptr<TDialog> outer = NewDialog({0, 0, 40, 12});
    std::unique_ptr<TDialog> inner = NewDialog();
    auto nestOwn = std::make_unique<TGroup>(TRect{1, 1, 20, 5});
    auto* nest = nestOwn.get();
    auto enderOwn = std::make_unique<TEnder>(TRect{0, 0, 5, 1});
    auto* ender = enderOwn.get();
    // The ender and the group around it both have to be able to take the focus, so that the
    // command finds its way down to the ender.
    ender->Options |= ofSelectable;
    nest->Options |= ofSelectable;
    nest->Insert(std::move(enderOwn));
    inner->Insert(std::move(nestOwn));
    uint16_t innerResult = 0;
    // The outer dialog's first event opens the inner one on top of it.
    class TOpener : public TView {
      public:
        TOpener(TProgram& app, TDialog* inner, uint16_t& result)
            : TView({1, 1, 2, 2}), app_(app), inner_(inner), result_(result) {
            Options |= ofSelectable;
        }
        void HandleEvent(TEvent& event) override {
            if (event.What == evCommand && event.Message.Command == 301) {
                ClearEvent(event);
                // This call returns only after the inner dialog has ended, so the outer dialog is
                // still in the middle of handling 301 all that time.
                result_ = app_.ExecView(inner_);
            }
        }

      private:
        TProgram& app_;
        TDialog* inner_;
        uint16_t& result_;
    };
    outer->Insert(std::make_unique<TOpener>(app, inner.get(), innerResult));
    term.PushCommand(301);
    term.PushCommand(300);
    term.PushCommand(cmOK);
    EXPECT_EQ(app.ExecView(outer.get()), cmOK);
    EXPECT_EQ(innerResult, 300);
}

// Each callback first records the cursor and then changes it, so an entry shows the effect of the
// step before: hidden at the start, underline after ShowCursor, block after BlockCursor, hidden
// after HideCursor.
TEST(Program, CursorOfTheFocusedViewIsShown) {
    THeadlessTerminal term;
    TTestProgram app(term);
    std::unique_ptr<TDialog> dialog = NewDialog({0, 0, 30, 8});
    auto* probe = dialog->Insert(std::make_unique<TProbe>(TRect{3, 2, 10, 3}, "p", nullptr));
    std::vector<std::pair<TPoint, TCursorShape>> seen;
    int step = 0;
    term.OnEmpty = [&](THeadlessTerminal& t) {
        seen.emplace_back(t.CursorPos(), t.CursorShape());
        switch (step++) {
            case 0:
                probe->SetCursor(2, 0);
                probe->ShowCursor();
                break;
            case 1:
                probe->BlockCursor();
                break;
            case 2:
                probe->HideCursor();
                break;
            default:
                t.PushKey(kbEsc);
                return;
        }
        t.Push(TEvent{});  // wake the loop so it repaints
    };
    app.ExecView(dialog.get());
    dialog.reset();
    // The 30 x 8 dialog is centred on the 80 x 23 desktop at (25, 7).
    const TPoint at{25 + 3 + 2, 1 + 7 + 2};
    ASSERT_EQ(seen.size(), 4u);
    // While the cursor is hidden only its shape is compared, as its position means nothing.
    EXPECT_EQ(seen[0].second, TCursorShape::Hidden);
    EXPECT_EQ(seen[1], std::make_pair(at, TCursorShape::Underline));
    EXPECT_EQ(seen[2], std::make_pair(at, TCursorShape::Block));
    EXPECT_EQ(seen[3].second, TCursorShape::Hidden);
}

// The first callback saves the picture and queues all the resizes. The second comes after they
// have been handled and compares every cell and the cursor with the saved state.
TEST(Program, ResizingDownToNothingAndBackRestoresThePicture) {
    THeadlessTerminal term;
    TStatusProgram app(term);
    app.InsertWindow(std::make_unique<TDialog>(TRect{3, 2, 30, 10}, "Hinten"));
    std::unique_ptr<TDialog> dialog = NewDialog({0, 0, 50, 12});
    auto* probe = dialog->Insert(std::make_unique<TProbe>(TRect{2, 2, 12, 3}, "p", nullptr));
    probe->SetCursor(1, 0);
    probe->ShowCursor();

    TScreenBuffer before;
    TPoint cursorBefore;
    int round = 0;
    term.OnEmpty = [&](THeadlessTerminal& t) {
        if (round++ == 0) {
            before = t.Shown();
            cursorBefore = t.CursorPos();
            // The sizes include an empty screen and one larger than the start, and finish at 80 x
            // 25 so that the comparison is possible.
            const TPoint sizes[] = {{1, 1}, {0, 0}, {2, 3}, {7, 1}, {200, 60}, {80, 25}};
            for (TPoint s : sizes) t.Resize(s.X, s.Y);
            return;
        }
        EXPECT_EQ(t.Shown().Size(), (TPoint{80, 25}));
        EXPECT_TRUE(t.Shown() == before);
        EXPECT_EQ(t.CursorPos(), cursorBefore);
        t.PushKey(kbEsc);
    };
    EXPECT_EQ(app.ExecView(dialog.get()), cmCancel);
    // Two rounds prove that the comparison in the callback really ran.
    EXPECT_EQ(round, 2);
    EXPECT_EQ(app.Screen().Size(), (TPoint{80, 25}));
    // The desktop gets back rows 1 to 23 and the status line the last row, even though neither had
    // room at 0 x 0.
    EXPECT_EQ(app.Desktop()->GetBounds(), (TRect{0, 1, 80, 24}));
    EXPECT_EQ(app.StatusLine()->GetBounds(), (TRect{0, 24, 80, 25}));
}
}  // namespace
