// SPDX-License-Identifier: MIT
#include "tui/filedialog/file_list.h"

// Shows a packed listing in two columns and reports focus moves and choices through two callbacks.
// SetEntries() replaces the listing and resets the range; FocusItem() then keeps an unpacked copy
// of the focused entry, and FocusedEntry() hands out a pointer to that copy. The pointer stays the
// same while its contents change with the focus.
TFileList::TFileList(const TRect& bounds, TScrollBar* scrollBar)
    : TListViewer(bounds, 2, scrollBar) {}

void TFileList::SetEntries(TFileListing entries) {
    entries_ = std::move(entries);
    SetRange(static_cast<int>(entries_.size()), 0);
}

const TFileEntry* TFileList::FocusedEntry() const {
    if (entries_.empty())
        return nullptr;
    return &focused_;
}

std::string TFileList::GetText(int item) const {
    const auto i = static_cast<size_t>(item);
    std::string text(entries_.Name(i));
    if (entries_.IsDirectory(i))
        text.push_back('/');
    return text;
}

void TFileList::FocusItem(int item) {
    TListViewer::FocusItem(item);
    // Uses Focused() rather than item, so the copy follows the index the base class settled on. It
    // must be made before OnFocused is called.
    if (!entries_.empty())
        focused_ = entries_[static_cast<size_t>(Focused())];
    if (OnFocused)
        OnFocused(FocusedEntry());
}

void TFileList::SelectItem(int item) {
    // Focusing first makes the copy passed to OnChosen the chosen entry.
    FocusItem(item);
    if (OnChosen && FocusedEntry() != nullptr)
        OnChosen(FocusedEntry());
}

void TFileList::SetState(uint16_t state, bool enable) {
    const bool had = GetState(sfFocused);
    TListViewer::SetState(state, enable);
    // Getting the focus shows the focused entry in the name field.
    if (!had && GetState(sfFocused) && OnFocused)
        OnFocused(FocusedEntry());
}
