// SPDX-License-Identifier: MIT
#include "tui/core/group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tui_core/probe.h"
#include "tui/core/dialog.h"
#include "tui/core/keys.h"
#include "tui/core/window.h"

namespace {
using Log = std::vector<std::string>;

// Focus starts on a. Four Tabs visit b, c, a, b, and three Shift+Tabs from there visit a, c, b.
// The view text is passed over because its options are 0, off because it is disabled, and both
// directions wrap at the ends.
TEST(Group, TabMovesInInsertionOrderAndWraps) {
    TDialog dialog({0, 0, 40, 10}, "Test");
    auto* a = dialog.Insert(std::make_unique<TProbe>(TRect{1, 1, 5, 2}, "a", nullptr));
    auto* text = dialog.Insert(
        std::make_unique<TProbe>(TRect{1, 2, 5, 3}, "text", nullptr, 0));  // takes no focus
    auto* b = dialog.Insert(std::make_unique<TProbe>(TRect{1, 3, 5, 4}, "b", nullptr));
    auto* off = dialog.Insert(std::make_unique<TProbe>(TRect{1, 4, 5, 5}, "off", nullptr));
    auto* c = dialog.Insert(std::make_unique<TProbe>(TRect{1, 5, 5, 6}, "c", nullptr));
    off->SetState(sfDisabled, true);

    // The child list keeps every inserted view in insertion order, including the two that Tab
    // skips.
    EXPECT_EQ(dialog.Children(), (std::vector<TView*>{a, text, b, off, c}));
    EXPECT_EQ(dialog.Current(), a);  // the first view that takes the focus
    EXPECT_EQ(dialog.FirstSelectable(), a);

    const std::vector<TView*> forwards = {b, c, a, b};
    for (TView* expected : forwards) {
        // Each round needs a fresh event, because handling Tab turns it into evNothing.
        TEvent tab = TEvent::Key(kbTab);
        dialog.HandleEvent(tab);
        EXPECT_EQ(tab.What, evNothing);
        EXPECT_EQ(dialog.Current(), expected);
    }
    // The forward loop ended on b, so the first step back is a and the second wraps to c, passing
    // over the disabled off.
    const std::vector<TView*> backwards = {a, c, b};
    for (TView* expected : backwards) {
        TEvent tab = TEvent::Key(kbShiftTab);
        dialog.HandleEvent(tab);
        EXPECT_EQ(dialog.Current(), expected);
    }
}

// Each probe reads the group's phase when the key arrives and logs it, so the log records both the
// order of the views and the phase each one saw. Within a phase the later insertion comes first:
// pre2 before pre1, last before first.
TEST(Group, PhasesRunPreFocusedPostWithLaterViewsFirst) {
    Log log;
    TGroup group({0, 0, 20, 10});
    auto* first = group.Insert(
        std::make_unique<TProbe>(TRect{0, 0, 1, 1}, "first", &log, ofSelectable | ofPostProcess));
    auto* pre1 =
        group.Insert(std::make_unique<TProbe>(TRect{0, 1, 1, 2}, "pre1", &log, ofPreProcess));
    group.Insert(std::make_unique<TProbe>(TRect{0, 2, 1, 3}, "pre2", &log, ofPreProcess));
    auto* focused = group.Insert(std::make_unique<TProbe>(TRect{0, 3, 1, 4}, "focused", &log));
    auto* last = group.Insert(
        std::make_unique<TProbe>(TRect{0, 4, 1, 5}, "last", &log, ofSelectable | ofPostProcess));
    // The view first is selectable and was inserted earliest, so without this call it would hold
    // the focus and the middle of the log would change.
    group.SetCurrent(focused);

    // No probe claims this key, so it passes through all three phases and leaves a complete log.
    TEvent key = TEvent::Key('x', 'x');
    group.HandleEvent(key);
    EXPECT_EQ(log, (Log{"pre2:pre", "pre1:pre", "focused:focused", "last:post", "first:post"}));
    // The group has to return to the focused phase once the key is done, because probes take their
    // phase name from this field.
    EXPECT_EQ(group.Phase, TPhase::Focused);

    // Two views claiming the same key: the one inserted last takes it.
    log.clear();
    first->ClaimKey = last->ClaimKey = GetAltCode('E');
    TEvent alt = TEvent::Key(GetAltCode('E'), 0, kbAltShift);
    group.HandleEvent(alt);
    EXPECT_EQ(alt.What, evNothing);
    // Had first seen the key as well, first:post would come after this entry.
    EXPECT_EQ(log.back(), "last:post");

    // A claim in the pre-process phase hides the key from the focused view.
    log.clear();
    // pre2 runs before pre1 and still logs the key. After pre1 clears it, neither the focused view
    // nor the post-process views may add an entry.
    pre1->ClaimKey = kbF2;
    TEvent f2 = TEvent::Key(kbF2);
    group.HandleEvent(f2);
    EXPECT_EQ(log, (Log{"pre2:pre", "pre1:pre"}));
}

// Both probes have ofPostProcess without ofSelectable, so the post-process phase is their only way
// to get a key. An empty log therefore means that this phase skips hidden and disabled views.
TEST(Group, HiddenAndDisabledViewsGetNoKeys) {
    Log log;
    TGroup group({0, 0, 20, 10});
    auto* hidden =
        group.Insert(std::make_unique<TProbe>(TRect{0, 0, 1, 1}, "hidden", &log, ofPostProcess));
    auto* disabled =
        group.Insert(std::make_unique<TProbe>(TRect{0, 1, 1, 2}, "disabled", &log, ofPostProcess));
    hidden->Hide();
    disabled->SetState(sfDisabled, true);
    TEvent key = TEvent::Key('x', 'x');
    group.HandleEvent(key);
    EXPECT_TRUE(log.empty());
}

// The point (6, 3) lies inside both back and front. Only front, inserted later and so on top, may
// log the click, and it also becomes the current view.
TEST(Group, MouseGoesToTopmostViewAndFocusesIt) {
    Log log;
    TGroup group({0, 0, 20, 10});
    // The group itself is marked as focused because the test goes on to check sfFocused on its
    // children, not just which of them is current.
    group.SetState(sfFocused, true);
    auto* back = group.Insert(std::make_unique<TProbe>(TRect{0, 0, 10, 5}, "back", &log));
    auto* front = group.Insert(std::make_unique<TProbe>(TRect{5, 2, 15, 8}, "front", &log));
    group.Insert(std::make_unique<TProbe>(TRect{16, 0, 20, 2}, "inert", &log, 0));
    ASSERT_EQ(group.Current(), back);

    TEvent overlap = TEvent::MouseAt(evMouseDown, {6, 3}, mbLeftButton);
    group.HandleEvent(overlap);
    EXPECT_EQ(log, (Log{"front:click"}));
    EXPECT_EQ(group.Current(), front);
    EXPECT_TRUE(front->GetState(sfFocused));
    EXPECT_FALSE(back->GetState(sfFocused));

    // The point (17, 1) is inside inert only. The click is still delivered to it although the
    // focus stays on front.
    TEvent onInert = TEvent::MouseAt(evMouseDown, {17, 1}, mbLeftButton);
    group.HandleEvent(onInert);
    EXPECT_EQ(group.Current(), front);  // a view that takes no focus does not steal it
    EXPECT_EQ(log.back(), "inert:click");

    // The point (19, 9) is in no child, so the log keeps its two entries, front:click and
    // inert:click.
    TEvent nowhere = TEvent::MouseAt(evMouseDown, {19, 9}, mbLeftButton);
    group.HandleEvent(nowhere);
    EXPECT_EQ(log.size(), 2u);
}

// The window starts at (10, 5) and the probe at (2, 2) inside it, so the probe's own (0, 0) is
// (12, 7) on the screen, and the screen point (13, 7) is its local (1, 0).
TEST(Group, MouseUsesScreenCoordinatesThroughNestedOwners) {
    Log log;
    TGroup outer({0, 0, 80, 25});
    auto windowOwn = std::make_unique<TWindow>(TRect{10, 5, 40, 15}, "W");
    // The raw pointer is taken before the window moves into the outer group, which owns it from
    // then on.
    auto* window = windowOwn.get();
    auto* probe = window->Insert(std::make_unique<TProbe>(TRect{2, 2, 6, 3}, "p", &log));
    outer.Insert(std::move(windowOwn));
    EXPECT_EQ(probe->MakeGlobal({0, 0}), (TPoint{12, 7}));
    EXPECT_EQ(probe->MakeLocal({13, 7}), (TPoint{1, 0}));
    // The click is given in screen coordinates and has to pass through the window to hit the
    // probe.
    TEvent click = TEvent::MouseAt(evMouseDown, {13, 7}, mbLeftButton);
    outer.HandleEvent(click);
    EXPECT_EQ(log, (Log{"p:click"}));
}

// Both probes have options 0, so neither can be reached through the focus. Each list must hold
// exactly one entry, which also shows that the nested view is not told twice.
TEST(Group, BroadcastsReachEveryViewIncludingNestedOnes) {
    TGroup group({0, 0, 20, 10});
    auto innerOwn = std::make_unique<TGroup>(TRect{0, 0, 10, 10});
    auto* b = innerOwn->Insert(std::make_unique<TProbe>(TRect{0, 0, 1, 1}, "b", nullptr, 0));
    auto* a = group.Insert(std::make_unique<TProbe>(TRect{0, 0, 1, 1}, "a", nullptr, 0));
    group.Insert(std::move(innerOwn));
    TEvent note = TEvent::Broadcast(cmCommandSetChanged);
    group.HandleEvent(note);
    EXPECT_EQ(a->Broadcasts, (std::vector<uint16_t>{cmCommandSetChanged}));
    EXPECT_EQ(b->Broadcasts, (std::vector<uint16_t>{cmCommandSetChanged}));
}

TEST(Group, FocusChangesAreAnnouncedToTheOwner) {
    TGroup group({0, 0, 20, 10});
    // With the group focused, its current child carries sfFocused as well as sfSelected, which the
    // last check relies on.
    group.SetState(sfFocused, true);
    auto* watcher = group.Insert(std::make_unique<TProbe>(TRect{0, 0, 1, 1}, "w", nullptr, 0));
    auto* a = group.Insert(std::make_unique<TProbe>(TRect{0, 1, 1, 2}, "a", nullptr));
    auto* b = group.Insert(std::make_unique<TProbe>(TRect{0, 2, 1, 3}, "b", nullptr));
    // Inserting selectable views can already move the focus, so the list is emptied to leave only
    // what SetCurrent causes.
    watcher->Broadcasts.clear();
    group.SetCurrent(b);
    // The order matters: the release by a is announced before b is reported as having received the
    // focus.
    EXPECT_EQ(watcher->Broadcasts, (std::vector<uint16_t>{cmReleasedFocus, cmReceivedFocus}));
    EXPECT_FALSE(a->GetState(sfSelected));
    EXPECT_TRUE(b->GetState(sfSelected) && b->GetState(sfFocused));
}

// The inner group sits between plain and c, so its child b is loaded and stored between a and c.
// The view plain never appears in the log because its Carries stays false.
TEST(Group, DataMovesInInsertionOrderThroughNestedGroups) {
    Log log;
    TGroup group({0, 0, 20, 10});
    auto innerOwn = std::make_unique<TGroup>(TRect{0, 2, 10, 5});
    auto* b = innerOwn->Insert(std::make_unique<TProbe>(TRect{0, 0, 1, 1}, "b", &log));
    auto* a = group.Insert(std::make_unique<TProbe>(TRect{0, 0, 1, 1}, "a", &log));
    group.Insert(std::make_unique<TProbe>(TRect{0, 1, 1, 2}, "plain", &log));
    group.Insert(std::move(innerOwn));
    auto* c = group.Insert(std::make_unique<TProbe>(TRect{0, 3, 1, 4}, "c", &log));
    a->Carries = b->Carries = c->Carries = true;
    // SetData ends in LoadData on the probes and GetData in StoreData, hence the load entries
    // first and the store entries after the log is cleared.
    group.SetData();
    EXPECT_EQ(log, (Log{"a:load", "b:load", "c:load"}));
    log.clear();
    group.GetData();
    EXPECT_EQ(log, (Log{"a:store", "b:store", "c:store"}));
}

TEST(Group, RemoveDestroyAndDeletingAnInsertedView) {
    TGroup group({0, 0, 20, 10});
    auto* a = group.Insert(std::make_unique<TProbe>(TRect{0, 0, 1, 1}, "a", nullptr));
    auto* b = group.Insert(std::make_unique<TProbe>(TRect{0, 1, 1, 2}, "b", nullptr));
    auto* c = group.Insert(std::make_unique<TProbe>(TRect{0, 2, 1, 3}, "c", nullptr));
    group.SetCurrent(b);
    // Remove hands ownership back to the caller. The removed view was the current one, so the
    // group must also stop pointing to it.
    std::unique_ptr<TProbe> taken = group.Remove(b);
    EXPECT_EQ(taken.get(), b);
    EXPECT_EQ(b->Owner(), nullptr);
    EXPECT_EQ(group.Children(), (std::vector<TView*>{a, c}));
    EXPECT_NE(group.Current(), b);
    // The pointer b is still valid here because taken keeps the view alive until the reset below.
    EXPECT_EQ(group.Remove(b), nullptr);  // no child any more
    taken.reset();
    std::unique_ptr<TProbe> stray(c);  // still inserted: it leaves its owner by itself
    stray.reset();
    EXPECT_EQ(group.Children(), (std::vector<TView*>{a}));
    // Destroy takes the view out and deletes it in one step, so a must not be used afterwards.
    group.Destroy(a);
    EXPECT_TRUE(group.Children().empty());
    EXPECT_EQ(group.Current(), nullptr);
}

// The owner grows by 10 columns and 5 rows. Each flag moves one edge by that amount: gfGrowHiX
// takes the right edge from 20 to 30, gfGrowLoY the top from 5 to 10, and mode 0 leaves the view
// alone.
TEST(Group, GrowModesFollowTheOwner) {
    struct Case {
        uint8_t Mode;
        TRect Expected;
    } cases[] = {
        {0, {10, 5, 20, 8}},
        {gfGrowHiX | gfGrowHiY, {10, 5, 30, 13}},
        {gfGrowLoY | gfGrowHiX | gfGrowHiY, {10, 10, 30, 13}},
        {gfGrowAll, {20, 10, 30, 13}},
    };
    for (const Case& c : cases) {
        TGroup group({0, 0, 40, 20});
        auto vOwn = std::make_unique<TProbe>(TRect{10, 5, 20, 8}, "v", nullptr, 0);
        auto* v = vOwn.get();
        v->GrowMode = c.Mode;
        group.Insert(std::move(vOwn));
        group.ChangeBounds({0, 0, 50, 25});
        // The mode is a uint8_t, which a stream would print as a character, so it is cast to int
        // for the failure message.
        EXPECT_EQ(v->GetBounds(), c.Expected) << int(c.Mode);
        // Shrinking the owner to its old size has to undo the growth exactly, without any drift.
        group.ChangeBounds({0, 0, 40, 20});
        EXPECT_EQ(v->GetBounds(), (TRect{10, 5, 20, 8})) << int(c.Mode);
    }
}
}  // namespace
