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

THistory::THistory(const TRect& bounds, TInputLine* link, uint8_t historyId)
    : THistory(bounds, link, historyId, ProcessHistory()) {}

THistory::THistory(const TRect& bounds, TInputLine* link, uint8_t historyId, THistoryStore& store)
    : TView(bounds), link_(link), historyId_(historyId), store_(store) {
    options |= ofPostProcess;
}

void THistory::Draw(TCanvas& canvas) {
    canvas.Put(0, 0, U'\u2590', Colors::HistorySides);  // right half block
    canvas.Put(1, 0, U'\u25BC', Colors::HistoryArrow);
    canvas.Put(2, 0, U'\u258C', Colors::HistorySides);  // left half block
}

void THistory::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evMouseDown) {
        ClearEvent(event);
        Open();
    } else if (event.what == evKeyDown && event.keyDown.keyCode == kbDown && link_ != nullptr &&
               link_->GetState(sfFocused)) {
        ClearEvent(event);
        Open();
    } else if (event.what == evBroadcast && event.message.command == cmRecordHistory &&
               recordOnPress) {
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
    if (entries.empty())
        return;
    TDesktop* desktop = program->Desktop();
    TGroup* host = desktop != nullptr ? static_cast<TGroup*>(desktop) : program;

    // From the line's left edge to this button's right edge, one row above
    // the line down to room for up to seven entries.
    const TRect line = link_->GetBounds();
    const TRect self = GetBounds();
    const int rows = std::min(static_cast<int>(entries.size()), 7);
    TPoint a = host->MakeLocal(Owner()->MakeGlobal(TPoint{line.a.x - 1, line.a.y - 1}));
    TPoint b = host->MakeLocal(Owner()->MakeGlobal(TPoint{self.b.x + 1, line.b.y + rows + 1}));
    TRect r(a, b);
    const TPoint hs = host->Size();
    if (r.b.y > hs.y)
        r = r.Moved(0, hs.y - r.b.y);
    if (r.b.x > hs.x)
        r = r.Moved(hs.x - r.b.x, 0);
    if (r.a.y < 0)
        r = r.Moved(0, -r.a.y);
    if (r.a.x < 0)
        r = r.Moved(-r.a.x, 0);

    const auto run = program->ExecDialog(std::make_unique<THistoryWindow>(r, entries));
    const std::string chosen = run.dialog->Selection();
    if (run.command == cmOK && !chosen.empty()) {
        link_->SetText(chosen);
        link_->SelectAll(true);
        link_->DrawView();
    }
    link_->Focus();
}
