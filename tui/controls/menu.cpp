#include "tui/controls/menu.h"

#include "tui/controls/menu_box.h"
#include "tui/core/colors.h"
#include "tui/core/commands.h"
#include "tui/core/group.h"
#include "tui/core/hot_key.h"
#include "tui/core/keys.h"

TMenuBar::TMenuBar(const TRect& bounds, std::vector<TMenuItem> menus)
    : TView(bounds), menus_(std::move(menus)) {
    options |= ofPreProcess;
    growMode = gfGrowHiX;
}

TMenuBar::~TMenuBar() = default;

std::vector<int> TMenuBar::TitleStarts() const {
    std::vector<int> starts{0};
    for (const TMenuItem& menu : menus_)
        starts.push_back(starts.back() + HotTextLength(menu.text) + 2);
    return starts;
}

int TMenuBar::TitleAt(TPoint global) const {
    if (!MouseInView(global))
        return -1;
    const int x = MakeLocal(global).x;
    const std::vector<int> starts = TitleStarts();
    for (size_t i = 0; i + 1 < starts.size(); ++i)
        if (x >= starts[i] && x < starts[i + 1])
            return static_cast<int>(i);
    return -1;
}

int TMenuBar::TitleWithHotKey(char32_t key) const {
    const char32_t wanted = HotKeyUpper(key);
    for (size_t i = 0; i < menus_.size(); ++i)
        if (!menus_[i].separator && HotKeyOf(menus_[i].text) == wanted)
            return static_cast<int>(i);
    return -1;
}

namespace {
const TMenuItem* FindKeyCode(const std::vector<TMenuItem>& items, uint16_t keyCode,
                             const TView& view) {
    for (const TMenuItem& item : items) {
        if (item.separator)
            continue;
        if (!item.subMenu.empty()) {
            if (const TMenuItem* found = FindKeyCode(item.subMenu, keyCode, view))
                return found;
        } else if (item.keyCode == keyCode && view.CommandEnabled(item.command)) {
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
        const bool enabled = menu.subMenu.empty() ? CommandEnabled(menu.command) : true;
        const auto [normal, hot] = Colors::MenuColors(static_cast<int>(i) == current_, enabled);
        canvas.Fill({starts[i], 0, starts[i + 1], 1}, U' ', normal);
        canvas.HotText(starts[i] + 1, 0, menu.text, normal, hot);
    }
}

void TMenuBar::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    int open = -1;
    bool byMouse = false;
    switch (event.what) {
        case evMouseDown:
            if (!MouseInView(event.mouse.where))
                return;
            open = TitleAt(event.mouse.where);
            byMouse = true;
            ClearEvent(event);
            break;
        case evKeyDown: {
            const uint16_t keyCode = event.keyDown.keyCode;
            if (keyCode == kbF10) {
                open = 0;
            } else if (const char alt = GetAltChar(keyCode);
                       alt != 0 && TitleWithHotKey(alt) >= 0) {
                open = TitleWithHotKey(alt);
            } else if (const TMenuItem* item = ItemWithKeyCode(keyCode)) {
                const uint16_t command = item->command;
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
            if (event.message.command != cmMenu)
                return;
            open = 0;
            ClearEvent(event);
            break;
        case evBroadcast:
            if (event.message.command == cmCommandSetChanged)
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
        if (title.subMenu.empty())
            return;
        const TPoint at = MakeGlobal({TitleStarts()[index], 1}) - host->MakeGlobal({0, 0});
        box = host->Insert(std::make_unique<TMenuBox>(at, host->Size(), title.subMenu));
        box->Select(box->Next(-1, 1));
        Invalidate();
    };
    // The command of the open title itself, for a title without a box.
    auto titleCommand = [&]() -> uint16_t {
        const TMenuItem& title = menus_[current_];
        return title.subMenu.empty() && CommandEnabled(title.command) ? title.command : 0;
    };

    open(openIndex);
    uint16_t result = 0;
    bool done = false;
    bool mouseHeld = byMouse;
    while (!done) {
        TEvent e;
        if (!GetEvent(e))
            break;
        switch (e.what) {
            case evKeyDown: {
                const TKeyEvent& key = e.keyDown;
                const char alt = GetAltChar(key.keyCode);
                switch (key.keyCode) {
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
                                box->Next(box->Selected(), key.keyCode == kbDown ? 1 : -1);
                            if (next >= 0)
                                box->Select(next);
                        }
                        continue;
                    case kbHome:
                    case kbEnd:
                        if (box != nullptr) {
                            const int next =
                                key.keyCode == kbHome ? box->Next(-1, 1) : box->Next(-1, -1);
                            if (next >= 0)
                                box->Select(next);
                        }
                        continue;
                    case kbEnter:
                        if (box == nullptr) {
                            result = titleCommand();
                            done = result != 0;
                        } else if (box->Choosable(box->Selected())) {
                            result = box->Items()[box->Selected()].command;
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
                if (key.charCode != 0 && alt == 0) {
                    bool found = false;
                    const int item =
                        box != nullptr ? box->ItemWithHotKey(key.charCode, &found) : -1;
                    if (item >= 0) {
                        result = box->Items()[item].command;
                        done = true;
                    } else if (!found && TitleWithHotKey(key.charCode) >= 0) {
                        open(TitleWithHotKey(key.charCode));
                    }
                    continue;
                }
                if (const TMenuItem* item = ItemWithKeyCode(key.keyCode)) {
                    result = item->command;
                    done = true;
                }
                continue;
            }
            case evMouseDown:
            case evMouseMove:
            case evMouseAuto: {
                if (e.what != evMouseDown && !mouseHeld)
                    continue;
                if (e.what == evMouseDown)
                    mouseHeld = true;
                const TPoint where = e.mouse.where;
                if (MouseInView(where)) {
                    const int title = TitleAt(where);
                    if (title >= 0 && title != current_)
                        open(title);
                    else if (e.what == evMouseDown)
                        done = true;  // the open title again, or no title: close
                } else if (box != nullptr && box->InBox(where)) {
                    box->Select(box->ItemAt(where));
                } else if (e.what == evMouseDown) {
                    done = true;
                }
                continue;
            }
            case evMouseUp: {
                if (!mouseHeld)
                    continue;
                mouseHeld = false;
                const TPoint where = e.mouse.where;
                if (box != nullptr && box->InBox(where)) {
                    const int item = box->ItemAt(where);
                    if (box->Choosable(item)) {
                        result = box->Items()[item].command;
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
                if (e.message.command != cmMenu)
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
