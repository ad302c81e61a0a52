// SPDX-License-Identifier: MIT
#include "tui/core/desktop.h"

#include <gtest/gtest.h>

#include "tests/tui_core/probe.h"
#include "tui/core/dialog.h"
#include "tui/core/keys.h"
#include "tui/headless/headless_terminal.h"

namespace {
// Checks where the desktop puts windows marked for centring, both when they are inserted and after
// the screen changes its size. One table of screen sizes, dialog sizes and expected corners serves
// modeless and modal dialogs alike. The modal case and the resize case look at the windows from
// the terminal's OnEmpty callback, because the program is still running then.
struct CenterCase {
    TPoint Screen;
    TPoint Dialog;
    TPoint Origin;  // relative to the desktop
};

// The desktop takes every row but the top and the bottom one.
const CenterCase kCenterCases[] = {
    {{80, 25}, {51, 12}, {14, 5}},   {{80, 25}, {40, 9}, {20, 7}}, {{132, 43}, {51, 12}, {40, 14}},
    {{132, 43}, {49, 19}, {41, 11}}, {{40, 10}, {51, 12}, {0, 0}}, {{60, 8}, {49, 19}, {5, 0}},
    {{80, 25}, {80, 23}, {0, 0}},
};

// A dialog of 51 by 12 on 80 by 25 has 23 desktop rows, so its corner is (80 - 51) / 2 = 14 and
// (23 - 12) / 2 = 5, both rounded down. Where the dialog is larger than the desktop, the corner
// stops at 0.
std::unique_ptr<TDialog> Centered(TPoint size) {
    // Only the size counts; the corner it is created at must not matter.
    auto d = std::make_unique<TDialog>(TRect{1, 3, 1 + size.X, 3 + size.Y}, "Mitte");
    d->Options |= ofCentered;
    return d;
}

TEST(Desktop, CentresModelessWindowsAndNeverPushesThemOff) {
    for (const CenterCase& c : kCenterCases) {
        THeadlessTerminal term(c.Screen.X, c.Screen.Y);
        TTestProgram app(term);
        std::unique_ptr<TDialog> made = Centered(c.Dialog);
        // Taken before the move, which hands the dialog over and leaves `made` empty.
        TDialog* d = made.get();
        EXPECT_EQ(app.InsertWindow(std::move(made)), d);
        EXPECT_EQ(d->Origin(), c.Origin) << c.Screen.X << "x" << c.Screen.Y;
        // A dialog that is too large keeps its size: 51 by 12 stays so on a screen of 40 by 10.
        EXPECT_EQ(d->Size(), c.Dialog);
        EXPECT_EQ(app.Desktop()->Current(), d);
    }
}

TEST(Desktop, CentresModalDialogs) {
    for (const CenterCase& c : kCenterCases) {
        THeadlessTerminal term(c.Screen.X, c.Screen.Y);
        TTestProgram app(term);
        std::unique_ptr<TDialog> made = Centered(c.Dialog);
        TDialog* d = made.get();
        // A corner no case expects, so the check below fails if the callback never ran.
        TPoint seen{-1, -1};
        term.OnEmpty = [&](THeadlessTerminal& t) {
            // ExecDialog returns only when the dialog has ended, so its place is read while it
            // waits; Esc then ends it with cmCancel.
            seen = d->Origin();
            t.PushKey(kbEsc);
        };
        EXPECT_EQ(app.ExecDialog(std::move(made)).Command, cmCancel);
        EXPECT_EQ(seen, c.Origin) << c.Screen.X << "x" << c.Screen.Y;
    }
}

TEST(Desktop, OnlyTheMarkedAxisIsCentred) {
    THeadlessTerminal term;
    TTestProgram app(term);
    auto xOwn = std::make_unique<TDialog>(TRect{3, 4, 23, 9}, "X");
    auto* x = xOwn.get();
    x->Options |= ofCenterX;
    auto yOwn = std::make_unique<TDialog>(TRect{3, 4, 23, 9}, "Y");
    auto* y = yOwn.get();
    y->Options |= ofCenterY;
    auto noneOwn = std::make_unique<TDialog>(TRect{3, 4, 23, 9}, "-");
    auto* none = noneOwn.get();
    app.InsertWindow(std::move(xOwn));
    app.InsertWindow(std::move(yOwn));
    app.InsertWindow(std::move(noneOwn));
    // All three are 20 by 5. The centred axis gives (80 - 20) / 2 = 30 or (23 - 5) / 2 = 9, and
    // the other keeps its 3 or 4.
    EXPECT_EQ(x->Origin(), (TPoint{30, 4}));
    EXPECT_EQ(y->Origin(), (TPoint{3, 9}));
    EXPECT_EQ(none->Origin(), (TPoint{3, 4}));
}

TEST(Desktop, FollowsTheScreenAndCentresAgain) {
    THeadlessTerminal term;
    TTestProgram app(term);
    TDialog* centred = app.InsertWindow(Centered({51, 12}));
    auto* fixed = app.InsertWindow(std::make_unique<TDialog>(TRect{2, 2, 20, 8}, "Fest"));
    int round = 0;
    // Each wait for input is one step: a resize made in one round is checked in the next, after
    // the program has handled it.
    term.OnEmpty = [&](THeadlessTerminal& t) {
        switch (round++) {
            case 0:
                t.Resize(132, 43);
                break;
            case 1:
                EXPECT_EQ(app.Desktop()->GetBounds(), (TRect{0, 1, 132, 42}));
                EXPECT_EQ(centred->Origin(), (TPoint{40, 14}));
                EXPECT_EQ(fixed->Origin(), (TPoint{2, 2}));
                EXPECT_EQ(t.Shown().Size(), (TPoint{132, 43}));
                // The last column and row of the larger desktop, so the new area has been painted
                // as well.
                EXPECT_EQ(t.CellAt(131, 41).Ch, U'░');
                t.Resize(30, 6);
                break;
            default:
                EXPECT_EQ(centred->Origin(), (TPoint{0, 0}));
                t.PushCommand(cmQuit);
        }
    };
    app.Run();
    // Shows that every step was reached; otherwise checks inside the callback could have been
    // skipped unnoticed.
    EXPECT_EQ(round, 3);
}
}  // namespace
