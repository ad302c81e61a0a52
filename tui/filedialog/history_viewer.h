// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "tui/filedialog/list_viewer.h"

// The one-column list inside a history drop-down. Choosing an entry ends
// the drop-down's modal run with cmOK.
class THistoryViewer : public TListViewer {
  public:
    THistoryViewer(const TRect& bounds, TScrollBar* scrollBar, std::vector<std::string> entries);

    std::string GetText(int item) const override;
    void SelectItem(int item) override;
    // The focused entry; empty when there is none.
    std::string Selection() const;

  private:
    std::vector<std::string> entries_;
};
