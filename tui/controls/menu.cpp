// SPDX-License-Identifier: MIT
#include "tui/controls/menu.h"

#include "tui/controls/menu_box.h"
#include "tui/core/colors.h"
#include "tui/core/commands.h"
#include "tui/core/group.h"
#include "tui/core/hot_key.h"
#include "tui/core/keys.h"

TMenuBar::TMenuBar(const TRect& bounds, std::vector<TMenuItem> menus)
    : TView(bounds), menus_(std::move(menus)) {
    // The bar sees keys ahead of the focused view, so F10, Alt letters and the items' shortcut
    // keys work from there too.
    Options |= ofPreProcess;
    GrowMode = gfGrowHiX;
}

TMenuBar::~TMenuBar() = default;

std::vector<int> TMenuBar::TitleStarts() const {
    // Each title takes its text plus one blank on either side: texts of 4 and 5 cells give 0, 6,
    // 13. The last entry is the right end.
    std::vector<int> starts{0};
    for (const TMenuItem& menu : menus_)
        starts.push_back(starts.back() + HotTextLength(menu.Text) + 2);
    return starts;
}

int TMenuBar::TitleAt(TPoint global) const {
    if (!MouseInView(global))
        return -1;
    const int x = MakeLocal(global).X;
    const std::vector<int> starts = TitleStarts();
    for (size_t i = 0; i + 1 < starts.size(); ++i)
        if (x >= starts[i] && x < starts[i + 1])
            return static_cast<int>(i);
    // Inside the bar, but right of the last title.
    return -1;
}

int TMenuBar::TitleWithHotKey(char32_t key) const {
    // Raised to upper case first, so the case of the typed letter does not matter. The first
    // matching title wins.
    const char32_t wanted = HotKeyUpper(key);
    for (size_t i = 0; i < menus_.size(); ++i)
        if (!menus_[i].Separator && HotKeyOf(menus_[i].Text) == wanted)
            return static_cast<int>(i);
    return -1;
}

namespace {
// Searches depth first in menu order. An item with a submenu is searched but not matched itself,
// and a disabled item is passed over, so a later enabled one with the same key can still be found.
// The result points into the menu's own items.
const TMenuItem* FindKeyCode(const std::vector<TMenuItem>& items, uint16_t keyCode,
                             const TView& view) {
    for (const TMenuItem& item : items) {
        if (item.Separator)
            continue;
        if (!item.SubMenu.empty()) {
            if (const TMenuItem* found = FindKeyCode(item.SubMenu, keyCode, view))
                return found;
        } else if (item.KeyCode == keyCode && view.CommandEnabled(item.Command)) {
            return &item;
        }
    }
    return nullptr;
}
}  // namespace

const TMenuItem* TMenuBar::ItemWithKeyCode(uint16_t keyCode) const {
    // Zero would otherwise match items whose KeyCode is zero.
    if (keyCode == 0)
        return nullptr;
    return FindKeyCode(menus_, keyCode, *this);
}

void TMenuBar::Draw(TCanvas& canvas) {
    canvas.Fill(GetExtent(), U' ', Colors::MenuNormal);
    const std::vector<int> starts = TitleStarts();
    for (size_t i = 0; i < menus_.size(); ++i) {
        const TMenuItem& menu = menus_[i];
        // A title with a box stays enabled even if the commands in it are disabled; one without
        // depends on its own command.
        const bool enabled = menu.SubMenu.empty() ? CommandEnabled(menu.Command) : true;
        // current_ is -1 while the menu is closed, which highlights no title.
        const auto [normal, hot] = Colors::MenuColors(static_cast<int>(i) == current_, enabled);
        canvas.Fill({starts[i], 0, starts[i + 1], 1}, U' ', normal);
        canvas.HotText(starts[i] + 1, 0, menu.Text, normal, hot);
    }
}

void TMenuBar::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    int open = -1;
    bool byMouse = false;
    switch (event.What) {
        case evMouseDown:
            if (!MouseInView(event.Mouse.Where))
                return;
            // May be -1 for a click right of the titles: the click is still consumed, but no menu
            // opens.
            open = TitleAt(event.Mouse.Where);
            byMouse = true;
            ClearEvent(event);
            break;
        case evKeyDown: {
            const uint16_t keyCode = event.KeyDown.KeyCode;
            // The order decides: F10, then an Alt letter of a title, then the shortcut key of an
            // item. A title therefore wins over an item with the same Alt key.
            if (keyCode == kbF10) {
                open = 0;
            } else if (const char alt = GetAltChar(keyCode);
                       alt != 0 && TitleWithHotKey(alt) >= 0) {
                open = TitleWithHotKey(alt);
            } else if (const TMenuItem* item = ItemWithKeyCode(keyCode)) {
                const uint16_t command = item->Command;
                ClearEvent(event);
                PutEvent(TEvent::Command(command));
                return;
            } else {
                // Not a menu key, so the event goes on untouched to the other views.
                return;
            }
            ClearEvent(event);
            break;
        }
        case evCommand:
            if (event.Message.Command != cmMenu)
                return;
            open = 0;
            ClearEvent(event);
            break;
        case evBroadcast:
            // Enabled and disabled titles differ in colour. The broadcast is not cleared, so
            // others can react to it as well.
            if (event.Message.Command == cmCommandSetChanged)
                DrawView();
            return;
        default:
            return;
    }
    if (open < 0 || menus_.empty())
        return;
    // Posted after ExecuteMenu has returned, so the box is gone before the command runs. Zero
    // means nothing was chosen.
    if (const uint16_t command = ExecuteMenu(open, byMouse); command != 0)
        PutEvent(TEvent::Command(command));
}

// One modal run of the open menu: the box below the open title, and what
// the keys and the mouse have chosen so far.
class TMenuBar::TRun {
  public:
    // When a press opened the menu, the button counts as held from the start, so the drag and
    // release of that same press are followed.
    TRun(TMenuBar& bar, TGroup& host, bool byMouse) : bar_(bar), host_(host), mouseHeld_(byMouse) {}
    // However the run ends, the box closes and no title stays open.
    ~TRun() {
        CloseBox();
        bar_.current_ = -1;
        bar_.DrawView();
    }
    // A copy would hold the same box and destroy it a second time.
    TRun(const TRun&) = delete;
    TRun& operator=(const TRun&) = delete;

    bool Done() const { return done_; }
    uint16_t Result() const { return result_; }

    // Opens title `index`, with its box below it when it has items.
    void Open(int index) {
        // Comes first, so at most one box exists when the user moves from title to title.
        CloseBox();
        bar_.current_ = index;
        bar_.DrawView();
        const TMenuItem& title = bar_.menus_[index];
        if (title.SubMenu.empty())
            return;
        // The cell under the title's start, converted from the bar's coordinates to the host's by
        // way of the screen.
        const TPoint at =
            bar_.MakeGlobal({bar_.TitleStarts()[index], 1}) - host_.MakeGlobal({0, 0});
        // The host owns the box; box_ just points to it until CloseBox has it destroyed.
        box_ = host_.Insert(std::make_unique<TMenuBox>(at, host_.Size(), title.SubMenu));
        box_->Select(box_->Next(-1, 1));
        bar_.Invalidate();
    }

    void Key(const TKeyEvent& key);
    void Mouse(const TEvent& e);
    void MouseUp(TPoint where);
    // Another command while the menu is open (a status key, a resize): the
    // menu closes and the event runs as if it had come first.
    void Leave(const TEvent& e) {
        // cmMenu is dropped, since posting it again would reopen the menu that is being closed.
        if (e.What != evCommand || e.Message.Command != cmMenu)
            bar_.PutEvent(e);
        done_ = true;
    }

  private:
    int Count() const { return static_cast<int>(bar_.menus_.size()); }
    void CloseBox() {
        if (box_ != nullptr) {
            host_.Destroy(box_);
            // Lets the destructor call CloseBox again without harm after an earlier close.
            box_ = nullptr;
        }
    }
    void Choose(uint16_t command) {
        result_ = command;
        done_ = true;
    }
    // The command of the open title itself, for a title without a box; a
    // disabled one chooses nothing.
    void ChooseTitle() {
        const TMenuItem& title = bar_.menus_[bar_.current_];
        result_ = title.SubMenu.empty() && bar_.CommandEnabled(title.Command) ? title.Command : 0;
        // With no command to run, the menu stays open instead of ending with nothing.
        done_ = result_ != 0;
    }
    void SelectInBox(int item) {
        // A negative index leaves the selection as it is.
        if (box_ != nullptr && item >= 0)
            box_->Select(item);
    }

    TMenuBar& bar_;
    TGroup& host_;
    TMenuBox* box_ = nullptr;
    bool mouseHeld_;
    uint16_t result_ = 0;
    bool done_ = false;
};

void TMenuBar::TRun::Key(const TKeyEvent& key) {
    switch (key.KeyCode) {
        case kbEsc:
        case kbF10:
            // result_ is still 0, so the menu closes without a command.
            done_ = true;
            return;
        case kbLeft:
            // Count() is added first to keep the left side from going negative: from title 0 of 5
            // this gives 4. ExecuteMenu has made sure there is at least one title.
            Open((bar_.current_ + Count() - 1) % Count());
            return;
        case kbRight:
            Open((bar_.current_ + 1) % Count());
            return;
        case kbUp:
        case kbDown:
            if (box_ != nullptr)
                SelectInBox(box_->Next(box_->Selected(), key.KeyCode == kbDown ? 1 : -1));
            return;
        case kbHome:
        case kbEnd:
            // Both searches start outside the items: forwards for Home, backwards for End.
            if (box_ != nullptr)
                SelectInBox(key.KeyCode == kbHome ? box_->Next(-1, 1) : box_->Next(-1, -1));
            return;
        case kbEnter:
            // Without a box the title's own command is meant. In a box, Enter on an item that
            // cannot be chosen leaves the menu open.
            if (box_ == nullptr)
                ChooseTitle();
            else if (box_->Choosable(box_->Selected()))
                Choose(box_->Items()[box_->Selected()].Command);
            return;
        default:
            break;
    }
    const char alt = GetAltChar(key.KeyCode);
    // An Alt letter goes to another title before the box or the shortcut keys are considered.
    if (alt != 0 && bar_.TitleWithHotKey(alt) >= 0) {
        Open(bar_.TitleWithHotKey(alt));
        return;
    }
    // A plain letter: an item of the box, else a title.
    if (key.CharCode != 0 && alt == 0) {
        // Tells "no item has this letter" from "an item has it but none can be chosen". In the
        // second case the letter has no effect and does not open a title.
        bool found = false;
        const int item = box_ != nullptr ? box_->ItemWithHotKey(key.CharCode, &found) : -1;
        if (item >= 0)
            Choose(box_->Items()[item].Command);
        else if (!found && bar_.TitleWithHotKey(key.CharCode) >= 0)
            Open(bar_.TitleWithHotKey(key.CharCode));
        // Letters stop here; the shortcut search below is for the remaining keys.
        return;
    }
    // Shortcut keys work for items of every menu, not just the open one. Disabled items are
    // already left out.
    if (const TMenuItem* item = bar_.ItemWithKeyCode(key.KeyCode))
        Choose(item->Command);
}

// A press, or a move with the button held: titles open under the mouse,
// items are selected; a press anywhere else closes the menu.
void TMenuBar::TRun::Mouse(const TEvent& e) {
    // Moves without the button are ignored, so the selection does not follow a mouse that merely
    // passes over.
    if (e.What != evMouseDown && !mouseHeld_)
        return;
    if (e.What == evMouseDown)
        mouseHeld_ = true;
    const TPoint where = e.Mouse.Where;
    if (bar_.MouseInView(where)) {
        const int title = bar_.TitleAt(where);
        // Dragging within the open title changes nothing, which avoids closing and rebuilding its
        // box on each move.
        if (title >= 0 && title != bar_.current_)
            Open(title);
        else if (e.What == evMouseDown)
            done_ = true;  // the open title again, or no title: close
    } else if (box_ != nullptr && box_->InBox(where)) {
        box_->Select(box_->ItemAt(where));
    } else if (e.What == evMouseDown) {
        done_ = true;
    }
}

// The release chooses the item or the title under the mouse.
void TMenuBar::TRun::MouseUp(TPoint where) {
    // A release that belongs to no press seen by this run has no effect.
    if (!mouseHeld_)
        return;
    mouseHeld_ = false;
    if (box_ != nullptr && box_->InBox(where)) {
        const int item = box_->ItemAt(where);
        // Releasing on an item that cannot be chosen keeps the menu open.
        if (box_->Choosable(item))
            Choose(box_->Items()[item].Command);
    } else if (bar_.MouseInView(where)) {
        // After a plain click on a title with a box, the box stays open for a second click or the
        // keys. A title without one runs its command on the release.
        if (bar_.TitleAt(where) == bar_.current_ && box_ == nullptr)
            ChooseTitle();
    } else {
        // Released outside the box and the bar: close with no command.
        done_ = true;
    }
}

// Runs its own event loop until an item is chosen or the menu is left, and returns the command, or
// 0 for none. The caller has to post it.
uint16_t TMenuBar::ExecuteMenu(int openIndex, bool byMouse) {
    // The boxes open in the bar's owner, the program, over everything else.
    TGroup* host = Owner();
    // The range check also rules out an empty bar, for which the wrapping in Key would divide by
    // zero.
    if (host == nullptr || openIndex < 0 || static_cast<size_t>(openIndex) >= menus_.size())
        return 0;
    // Its destructor closes the box and clears the highlight on each way out of this function.
    TRun run(*this, *host, byMouse);
    run.Open(openIndex);
    while (!run.Done()) {
        TEvent e;
        // No more events: leave the loop with nothing chosen, so the result is 0.
        if (!GetEvent(e))
            break;
        switch (e.What) {
            case evKeyDown:
                run.Key(e.KeyDown);
                break;
            case evMouseDown:
            case evMouseMove:
            case evMouseAuto:
                run.Mouse(e);
                break;
            case evMouseUp:
                run.MouseUp(e.Mouse.Where);
                break;
            case evCommand:
            case evResize:
                run.Leave(e);
                break;
            default:
                break;
        }
    }
    // Read before run is destroyed, so the command outlives the box it came from.
    return run.Result();
}
