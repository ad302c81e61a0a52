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
    Options |= ofPreProcess;
    GrowMode = gfGrowHiX;
}

TMenuBar::~TMenuBar() = default;

std::vector<int> TMenuBar::TitleStarts() const {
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
    return -1;
}

int TMenuBar::TitleWithHotKey(char32_t key) const {
    const char32_t wanted = HotKeyUpper(key);
    for (size_t i = 0; i < menus_.size(); ++i)
        if (!menus_[i].Separator && HotKeyOf(menus_[i].Text) == wanted)
            return static_cast<int>(i);
    return -1;
}

namespace {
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
    if (keyCode == 0)
        return nullptr;
    return FindKeyCode(menus_, keyCode, *this);
}

void TMenuBar::Draw(TCanvas& canvas) {
    canvas.Fill(GetExtent(), U' ', Colors::MenuNormal);
    const std::vector<int> starts = TitleStarts();
    for (size_t i = 0; i < menus_.size(); ++i) {
        const TMenuItem& menu = menus_[i];
        const bool enabled = menu.SubMenu.empty() ? CommandEnabled(menu.Command) : true;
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
            open = TitleAt(event.Mouse.Where);
            byMouse = true;
            ClearEvent(event);
            break;
        case evKeyDown: {
            const uint16_t keyCode = event.KeyDown.KeyCode;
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
            if (event.Message.Command == cmCommandSetChanged)
                DrawView();
            return;
        default:
            return;
    }
    if (open < 0 || menus_.empty())
        return;
    if (const uint16_t command = ExecuteMenu(open, byMouse); command != 0)
        PutEvent(TEvent::Command(command));
}

uint16_t TMenuBar::ExecuteMenu(int openIndex, bool byMouse) {
    // The boxes open in the bar's owner, the program, over everything else.
    TGroup* host = Owner();
    if (host == nullptr || openIndex < 0 || static_cast<size_t>(openIndex) >= menus_.size())
        return 0;
    const int count = static_cast<int>(menus_.size());
    TMenuBox* box = nullptr;
    auto closeBox = [&] {
        if (box != nullptr) {
            host->Destroy(box);
            box = nullptr;
        }
    };
    auto open = [&](int index) {
        closeBox();
        current_ = index;
        DrawView();
        const TMenuItem& title = menus_[index];
        if (title.SubMenu.empty())
            return;
        const TPoint at = MakeGlobal({TitleStarts()[index], 1}) - host->MakeGlobal({0, 0});
        box = host->Insert(std::make_unique<TMenuBox>(at, host->Size(), title.SubMenu));
        box->Select(box->Next(-1, 1));
        Invalidate();
    };
    // The command of the open title itself, for a title without a box.
    auto titleCommand = [&]() -> uint16_t {
        const TMenuItem& title = menus_[current_];
        return title.SubMenu.empty() && CommandEnabled(title.Command) ? title.Command : 0;
    };

    open(openIndex);
    uint16_t result = 0;
    bool done = false;
    bool mouseHeld = byMouse;
    while (!done) {
        TEvent e;
        if (!GetEvent(e))
            break;
        switch (e.What) {
            case evKeyDown: {
                const TKeyEvent& key = e.KeyDown;
                const char alt = GetAltChar(key.KeyCode);
                switch (key.KeyCode) {
                    case kbEsc:
                    case kbF10:
                        done = true;
                        continue;
                    case kbLeft:
                        open((current_ + count - 1) % count);
                        continue;
                    case kbRight:
                        open((current_ + 1) % count);
                        continue;
                    case kbUp:
                    case kbDown:
                        if (box != nullptr) {
                            const int next =
                                box->Next(box->Selected(), key.KeyCode == kbDown ? 1 : -1);
                            if (next >= 0)
                                box->Select(next);
                        }
                        continue;
                    case kbHome:
                    case kbEnd:
                        if (box != nullptr) {
                            const int next =
                                key.KeyCode == kbHome ? box->Next(-1, 1) : box->Next(-1, -1);
                            if (next >= 0)
                                box->Select(next);
                        }
                        continue;
                    case kbEnter:
                        if (box == nullptr) {
                            result = titleCommand();
                            done = result != 0;
                        } else if (box->Choosable(box->Selected())) {
                            result = box->Items()[box->Selected()].Command;
                            done = true;
                        }
                        continue;
                    default:
                        break;
                }
                if (alt != 0 && TitleWithHotKey(alt) >= 0) {
                    open(TitleWithHotKey(alt));
                    continue;
                }
                if (key.CharCode != 0 && alt == 0) {
                    bool found = false;
                    const int item =
                        box != nullptr ? box->ItemWithHotKey(key.CharCode, &found) : -1;
                    if (item >= 0) {
                        result = box->Items()[item].Command;
                        done = true;
                    } else if (!found && TitleWithHotKey(key.CharCode) >= 0) {
                        open(TitleWithHotKey(key.CharCode));
                    }
                    continue;
                }
                if (const TMenuItem* item = ItemWithKeyCode(key.KeyCode)) {
                    result = item->Command;
                    done = true;
                }
                continue;
            }
            case evMouseDown:
            case evMouseMove:
            case evMouseAuto: {
                if (e.What != evMouseDown && !mouseHeld)
                    continue;
                if (e.What == evMouseDown)
                    mouseHeld = true;
                const TPoint where = e.Mouse.Where;
                if (MouseInView(where)) {
                    const int title = TitleAt(where);
                    if (title >= 0 && title != current_)
                        open(title);
                    else if (e.What == evMouseDown)
                        done = true;  // the open title again, or no title: close
                } else if (box != nullptr && box->InBox(where)) {
                    box->Select(box->ItemAt(where));
                } else if (e.What == evMouseDown) {
                    done = true;
                }
                continue;
            }
            case evMouseUp: {
                if (!mouseHeld)
                    continue;
                mouseHeld = false;
                const TPoint where = e.Mouse.Where;
                if (box != nullptr && box->InBox(where)) {
                    const int item = box->ItemAt(where);
                    if (box->Choosable(item)) {
                        result = box->Items()[item].Command;
                        done = true;
                    }
                } else if (MouseInView(where)) {
                    if (TitleAt(where) == current_ && box == nullptr) {
                        result = titleCommand();
                        done = result != 0;
                    }
                } else {
                    done = true;
                }
                continue;
            }
            case evCommand:
                // A status key pressed while the menu is open: close the menu
                // and let the command run as if it had come first.
                if (e.Message.Command != cmMenu)
                    PutEvent(e);
                done = true;
                continue;
            case evResize:
                PutEvent(e);
                done = true;
                continue;
            default:
                continue;
        }
    }
    closeBox();
    current_ = -1;
    DrawView();
    return result;
}
