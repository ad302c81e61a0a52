// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "tui/core/view.h"

class TInputLine;
class THistoryStore;

// The small button beside an input line that drops down the line's earlier
// entries (a click on it, or Down while the line has the focus). The entry
// taken replaces the line's text. Record() stores the line's text under the
// history id; so does every button press in the dialog (the broadcast
// cmRecordHistory) unless recordOnPress is cleared by an owner that records
// at a moment of its own choosing.
class THistory : public TView {
  public:
    THistory(const TRect& bounds, TInputLine* link, uint8_t historyId);
    THistory(const TRect& bounds, TInputLine* link, uint8_t historyId, THistoryStore& store);

    TInputLine* Link() const { return link_; }
    uint8_t HistoryId() const { return historyId_; }

    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;
    // Drops the list down and runs it; does nothing when there is no entry.
    void Open();
    void Record();
    bool RecordOnPress = true;

  private:
    TInputLine* link_;
    uint8_t historyId_;
    THistoryStore& store_;
};
