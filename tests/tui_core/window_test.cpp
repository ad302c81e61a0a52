// SPDX-License-Identifier: MIT
#include "tui/core/window.h"

#include <gtest/gtest.h>

#include "tests/tui_core/probe.h"
#include "tui/core/colors.h"
#include "tui/core/desktop.h"
#include "tui/core/dialog.h"
#include "tui/core/keys.h"
#include "tui/headless/headless_terminal.h"

namespace {
// Tells the test when it is deleted.
class TTracked : public TDialog {
  public:
    TTracked(const TRect& r, bool* gone) : TDialog(r, "Weg"), gone_(gone) {}
    // The base destructor is virtual, so deleting the window through a base pointer still gets
    // here and sets the flag.
    ~TTracked() override { *gone_ = true; }

  private:
    // Borrowed, not owned. The destructor writes through it, so the bool has to live at least as
    // long as the window.
    bool* gone_;
};

// Runs the program until the queue is empty, then shows the picture.
void Settle(TTestProgram& app, THeadlessTerminal& term) {
    // Called once the events queued so far are used up. It disarms itself before queueing cmQuit,
    // so each call of Settle must arm it again, and a test can push more events and settle a
    // second time.
    term.OnEmpty = [](THeadlessTerminal& t) {
        t.OnEmpty = nullptr;
        t.PushCommand(cmQuit);
    };
    app.Run();
}

TEST(Window, DrawsItsFrameTitleIconAndShadow) {
    THeadlessTerminal term;
    TTestProgram app(term);
    auto wOwn = std::make_unique<TDialog>(TRect{10, 3, 30, 10}, "Titel");
    // Ownership moves to the program below; the raw pointers stay usable for the checks as long as
    // the window is not closed.
    auto* w = wOwn.get();
    auto aOwn = std::make_unique<TProbe>(TRect{2, 2, 4, 3}, "a", nullptr);
    auto* a = aOwn.get();
    auto bOwn = std::make_unique<TProbe>(TRect{2, 3, 4, 4}, "b", nullptr);
    auto* b = bOwn.get();
    w->Insert(std::move(aOwn));
    w->Insert(std::move(bOwn));
    EXPECT_EQ(w->Children(), (std::vector<TView*>{a, b}));
    app.InsertWindow(std::move(wOwn));
    Settle(app, term);

    // The desktop starts in screen row 1.
    EXPECT_EQ(term.CellAt(10, 4), (TCell{U'╔', Colors::DialogFrameActive}));
    EXPECT_EQ(term.CellAt(29, 10).Ch, U'╝');
    EXPECT_EQ(term.Text(12, 4, 3), "[■]");
    EXPECT_EQ(term.CellAt(13, 4).Attr, Colors::DialogFrameIcon);
    // With its two blanks the title takes 7 of the 20 columns, so it starts at 10 + (20 - 7) / 2 =
    // 16, rounded down.
    EXPECT_EQ(term.Text(16, 4, 7), " Titel ");
    EXPECT_EQ(term.CellAt(11, 5), (TCell{U' ', Colors::DialogBack}));
    // Two columns right and one row below, offset by one and two cells.
    for (TPoint p : {TPoint{30, 5}, TPoint{31, 5}, TPoint{31, 11}, TPoint{12, 11}})
        EXPECT_EQ(term.CellAt(p.X, p.Y), (TCell{U'░', Colors::Shadow})) << p.X << "," << p.Y;
    // Cells just outside the shadow: beside the top row, one column too far left below the window,
    // and one column past the right strip.
    for (TPoint p : {TPoint{30, 4}, TPoint{11, 11}, TPoint{32, 6}})
        EXPECT_EQ(term.CellAt(p.X, p.Y), (TCell{U'░', Colors::DesktopBack})) << p.X << "," << p.Y;

    // Another window in front makes this one passive: single line, no focus.
    auto otherOwn = std::make_unique<TDialog>(TRect{40, 3, 60, 10}, "Vorn");
    auto* other = otherOwn.get();
    other->Flags &= ~wfClose;
    app.InsertWindow(std::move(otherOwn));
    Settle(app, term);
    EXPECT_EQ(term.CellAt(10, 4), (TCell{U'┌', Colors::DialogFramePassive}));
    EXPECT_FALSE(a->GetState(sfFocused));
    EXPECT_EQ(term.CellAt(40, 4).Ch, U'╔');
    // The icon would sit at columns 42 to 44, two cells in from the corner, so these five cells
    // cover its place.
    EXPECT_EQ(term.Text(41, 4, 5), "═════");  // no close icon
}

TEST(Window, LongTitlesStayInsideTheFrame) {
    THeadlessTerminal term;
    TTestProgram app(term);
    // The title has 24 characters and the window only 14 columns; both corners and the icon must
    // survive.
    app.InsertWindow(std::make_unique<TDialog>(TRect{0, 0, 14, 4}, "Ein viel zu langer Titel"));
    Settle(app, term);
    EXPECT_EQ(term.CellAt(0, 1).Ch, U'╔');
    EXPECT_EQ(term.CellAt(13, 1).Ch, U'╗');
    EXPECT_EQ(term.Text(2, 1, 3), "[■]");
}

TEST(Window, CloseIconEndsAModalRunWithCancel) {
    THeadlessTerminal term;
    TTestProgram app(term);
    auto d = std::make_unique<TDialog>(TRect{0, 0, 30, 8}, "Modal");
    d->Options |= ofCentered;
    // Centred at (25, 7) on the desktop, so its top row is screen row 8.
    term.PushClick({28, 8});
    // ExecDialog returns only when the modal run ends, so the click is queued beforehand. Column
    // 28 is 25 + 3, the middle of the icon.
    EXPECT_EQ(app.ExecDialog(std::move(d)).Command, cmCancel);
}

TEST(Window, CloseIconOrCmCloseDestroysAModelessWindow) {
    for (bool byCommand : {false, true}) {
        THeadlessTerminal term;
        TTestProgram app(term);
        bool gone = false;
        app.InsertWindow(std::make_unique<TTracked>(TRect{10, 3, 40, 10}, &gone));
        if (byCommand)
            term.PushCommand(cmClose);
        else
            term.PushClick({13, 4});
        // Queued behind the close, so the window is dealt with before the program stops.
        term.PushCommand(cmQuit);
        app.Run();
        // Checked while app still exists, so the flag comes from closing the window and not from
        // the program's teardown.
        EXPECT_TRUE(gone) << byCommand;
        EXPECT_TRUE(app.Desktop()->Children().empty());
    }
}

// The grab point is (5, 0) inside the window and the desktop starts one row down, so the wanted
// origin is To - (5, 1). It is then limited to -18..78 across, which leaves two columns of the 20
// visible, and to 0..22 down. For example (-50, 300) asks for (-55, 299) and gives (-18, 22).
TEST(Window, DraggingStopsWhereTheTitleRowCanStillBeReached) {
    struct Case {
        TPoint To;      // screen position the title row is dragged to
        TPoint Origin;  // resulting origin on the desktop
    } cases[] = {
        {{40, 12}, {35, 11}},    {{-50, -50}, {-18, 0}}, {{500, 300}, {78, 22}},
        {{-50, 300}, {-18, 22}}, {{15, 1}, {10, 0}},
    };
    for (const Case& c : cases) {
        THeadlessTerminal term;
        TTestProgram app(term);
        auto* w = app.InsertWindow(std::make_unique<TDialog>(TRect{10, 3, 30, 10}, "Zieh"));
        // Grabbed five cells right of its left corner.
        term.Push(TEvent::MouseAt(evMouseDown, {15, 4}, mbLeftButton));
        term.Push(TEvent::MouseAt(evMouseMove, {c.To.X / 2, c.To.Y / 2}, mbLeftButton));
        term.Push(TEvent::MouseAt(evMouseMove, c.To, mbLeftButton));
        term.Push(TEvent::MouseAt(evMouseUp, c.To, 0));
        Settle(app, term);
        EXPECT_EQ(w->Origin(), c.Origin) << c.To.X << "," << c.To.Y;

        // What is left of the title row on the screen still grabs the window.
        const TPoint grip{c.Origin.X < 0 ? 1 : c.Origin.X, c.Origin.Y + 1};
        // Points towards the middle of the desktop, so the limits cannot cut the second drag
        // short: (-18, 0) goes to (-15, 2), and (78, 22) to (75, 20).
        const TPoint step{c.Origin.X < 40 ? 3 : -3, c.Origin.Y < 11 ? 2 : -2};
        term.Push(TEvent::MouseAt(evMouseDown, grip, mbLeftButton));
        // No move comes in between; the position of the release alone has to carry the window
        // along.
        term.Push(TEvent::MouseAt(evMouseUp, grip + step, 0));
        Settle(app, term);
        EXPECT_EQ(w->Origin(), c.Origin + step) << c.To.X << "," << c.To.Y;
    }
}

TEST(Window, AKeyEndsADragWhoseReleaseWasLost) {
    THeadlessTerminal term;
    TTestProgram app(term);
    auto d = std::make_unique<TDialog>(TRect{0, 0, 30, 8}, "Modal");
    d->Options |= ofCentered;
    // Centring puts the title row at screen row 8. The move by (2, 1) takes the origin from (25,
    // 7) to (27, 8), and no button release follows.
    term.Push(TEvent::MouseAt(evMouseDown, {35, 8}, mbLeftButton));
    term.Push(TEvent::MouseAt(evMouseMove, {37, 9}, mbLeftButton));
    term.PushKey(kbEsc);
    const auto run = app.ExecDialog(std::move(d));
    // One Esc does both: it ends the drag, leaving the window where it was dragged, and still
    // cancels the dialog.
    EXPECT_EQ(run.Command, cmCancel);
    EXPECT_EQ(run.Dialog->Origin(), (TPoint{27, 8}));
    EXPECT_FALSE(run.Dialog->GetState(sfDragging));
}
}  // namespace
