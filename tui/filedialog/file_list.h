// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

#include "tui/filedialog/file_entry.h"
#include "tui/filedialog/file_listing.h"
#include "tui/filedialog/list_viewer.h"

// The files and subdirectories of the listed directory in two columns,
// scrolled sideways with its scroll bar. Directories carry a trailing "/".
// The owner hears of every focus move (onFocused, also when the list itself
// gets the focus) and of Enter or a double click (onChosen).
class TFileList : public TListViewer {
  public:
    TFileList(const TRect& bounds, TScrollBar* scrollBar);

    void SetEntries(TFileListing entries);
    const TFileListing& Entries() const { return entries_; }
    // The focused entry, or nullptr for an empty list.
    const TFileEntry* FocusedEntry() const;

    std::string GetText(int item) const override;
    void FocusItem(int item) override;
    void SelectItem(int item) override;
    void SetState(uint16_t state, bool enable) override;

    std::function<void(const TFileEntry*)> OnFocused;
    std::function<void(const TFileEntry*)> OnChosen;

  private:
    TFileListing entries_;
    TFileEntry focused_;  // a copy of the focused entry, valid while entries_ is not empty
};
