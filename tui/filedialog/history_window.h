// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "tui/core/window.h"

class THistoryViewer;

// The drop-down of a history button: a small framed window with the earlier
// entries, run modally. Enter or a double click takes the focused entry
// (cmOK); Esc, the close icon or a click outside ends with cmCancel.
class THistoryWindow : public TWindow {
  public:
    THistoryWindow(const TRect& bounds, std::vector<std::string> entries);

    std::string Selection() const;
    void HandleEvent(TEvent& event) override;

  private:
    THistoryViewer* viewer_ = nullptr;
};
