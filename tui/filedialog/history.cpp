// SPDX-License-Identifier: MIT
#include "tui/filedialog/history.h"

#include <algorithm>

#include "tui/controls/input_line.h"
#include "tui/core/colors.h"
#include "tui/core/commands.h"
#include "tui/core/desktop.h"
#include "tui/core/group.h"
#include "tui/core/keys.h"
#include "tui/core/program.h"
#include "tui/filedialog/history_store.h"
#include "tui/filedialog/history_window.h"

// Connects an input line to the stored entries of its history id. A mouse press here, or Down
// while the line is focused, leads to Open(), which sizes a modal list window from the entry
// count, runs it and writes the chosen text back into the line. Record() goes the other way,
// passing the line's text to the store. The store is held by reference, so it must outlive this
// view.
THistory::THistory(const TRect& bounds, TInputLine* link, uint8_t historyId)
    : THistory(bounds, link, historyId, ProcessHistory()) {}

THistory::THistory(const TRect& bounds, TInputLine* link, uint8_t historyId, THistoryStore& store)
    : TView(bounds), link_(link), historyId_(historyId), store_(store) {
    // Down has to arrive here although the focus is on link_, not on this view.
    Options |= ofPostProcess;
}

void THistory::Draw(TCanvas& canvas) {
    canvas.Put(0, 0, U'\u2590', Colors::HistorySides);  // right half block
    canvas.Put(1, 0, U'\u25BC', Colors::HistoryArrow);
    canvas.Put(2, 0, U'\u258C', Colors::HistorySides);  // left half block
}

void THistory::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evMouseDown) {
        ClearEvent(event);
        Open();
    } else if (event.What == evKeyDown && event.KeyDown.KeyCode == kbDown && link_ != nullptr &&
               link_->GetState(sfFocused)) {
        ClearEvent(event);
        Open();
    } else if (event.What == evBroadcast && event.Message.Command == cmRecordHistory &&
               RecordOnPress) {
        Record();
    }
}

void THistory::Record() {
    if (link_ != nullptr)
        store_.Add(historyId_, link_->Text());
}

void THistory::Open() {
    TProgram* program = Program();
    if (program == nullptr || link_ == nullptr || Owner() == nullptr)
        return;
    const auto& entries = store_.Entries(historyId_);
    // Leaving here keeps an empty list from opening and the focus from moving.
    if (entries.empty())
        return;
    TDesktop* desktop = program->Desktop();
    TGroup* host = desktop != nullptr ? static_cast<TGroup*>(desktop) : program;

    // From the line's left edge to this button's right edge, one row above
    // the line down to room for up to seven entries.
    const TRect line = link_->GetBounds();
    const TRect self = GetBounds();
    const int rows = std::min(static_cast<int>(entries.size()), 7);
    // Both corners go through global coordinates because the host may have another origin than the
    // owner. With the line on row 5 and 3 entries, the window covers rows 4 to 9, frame included.
    TPoint a = host->MakeLocal(Owner()->MakeGlobal(TPoint{line.A.X - 1, line.A.Y - 1}));
    TPoint b = host->MakeLocal(Owner()->MakeGlobal(TPoint{self.B.X + 1, line.B.Y + rows + 1}));
    TRect r(a, b);
    const TPoint hs = host->Size();
    // The bottom and right edges are fitted first, the top and left last, so a window larger than
    // the host still shows its top left corner. With a host 10 rows high, rows 4 to 11 become 2 to
    // 9.
    if (r.B.Y > hs.Y)
        r = r.Moved(0, hs.Y - r.B.Y);
    if (r.B.X > hs.X)
        r = r.Moved(hs.X - r.B.X, 0);
    if (r.A.Y < 0)
        r = r.Moved(0, -r.A.Y);
    if (r.A.X < 0)
        r = r.Moved(-r.A.X, 0);

    // The window's constructor takes the entries by value, so the list runs on its own copy.
    const auto run = program->ExecDialog(std::make_unique<THistoryWindow>(r, entries));
    const std::string chosen = run.Dialog->Selection();
    if (run.Command == cmOK && !chosen.empty()) {
        link_->SetText(chosen);
        link_->SelectAll(true);
        link_->DrawView();
    }
    // The line regains the focus after a cancel too.
    link_->Focus();
}
