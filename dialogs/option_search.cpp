// SPDX-License-Identifier: MIT
#include "dialogs/option_search.h"

#include <algorithm>

#include "config/key_values.h"
#include "dialogs/commands.h"
#include "text/display.h"
#include "text/utf8.h"
#include "tui/controls/input_line.h"
#include "tui/controls/label.h"
#include "tui/controls/static_text.h"
#include "tui/core/commands.h"
#include "tui/core/keys.h"
#include "tui/filedialog/list_viewer.h"
#include "tui/filedialog/scroll_bar.h"

namespace {

constexpr int kMaxWidth = 80;
constexpr int kMaxHeight = 20;
constexpr size_t kQueryMax = 60;
// A dump range, "C000,0000-7FFF"; the mark of a value that waits for OK
// follows it.
constexpr int kValueCells = 14;
constexpr std::string_view kWaitsMark = "*";
// "Analyseoptionen > Sonstige Optionen"; a longer path loses its first
// dialogs.
constexpr int kPathCells = 35;
constexpr int kLabelCells = 20;
constexpr std::string_view kNoMatch = "Keine Treffer.";

int Cells(std::string_view utf8) {
    return static_cast<int>(DecodeForDisplay(utf8).size());
}

// The text cut or padded to exactly `cells` cells; a cut is marked with "…"
// at the end, or at the start where the end says more.
std::string Fit(std::string_view utf8, int cells, bool keepEnd = false) {
    // One character counts as one cell. "Hardware" in 5 cells becomes "Hard…", or "…ware" with
    // keepEnd.
    std::u32string chars = DecodeForDisplay(utf8);
    if (cells <= 0)
        return {};
    const auto n = static_cast<size_t>(cells);
    if (chars.size() > n) {
        if (keepEnd)
            chars = U"…" + chars.substr(chars.size() - (n - 1));
        else
            chars = chars.substr(0, n - 1) + U"…";
    }
    chars.resize(n, U' ');
    std::string out;
    for (char32_t c : chars) AppendUtf8(out, c);
    return out;
}

// A path ends in the dialog that holds the option: one too long loses whole
// dialogs at its start ("… > Hardwaremenü > Port-Diag.").
std::string FitPath(std::string_view path, int cells) {
    constexpr std::string_view kStep = " > ";
    for (size_t at = 0; Cells(path.substr(at)) > cells;) {
        at = path.find(kStep, at + 1);
        if (at == std::string_view::npos)
            return Fit(path, cells, true);
        if (Cells(path.substr(at)) + 1 <= cells)
            return Fit("…" + std::string(path.substr(at)), cells);
    }
    return Fit(path, cells);
}

// The value in its column, marked when it waits for its dialog's OK.
std::string FitValue(std::string_view value, bool waiting, int cells) {
    if (!waiting)
        return Fit(value, cells);
    std::string fitted = Fit(value, cells - Cells(kWaitsMark));
    while (!fitted.empty() && fitted.back() == ' ') fitted.pop_back();
    return Fit(fitted + std::string(kWaitsMark), cells);
}

}  // namespace

// The rows of the search, three columns: label, value, path.
class TOptionList : public TListViewer {
  public:
    TOptionList(const TRect& bounds, TScrollBar* bar, TOptionSearchDialog& owner)
        : TListViewer(bounds, 1, bar), owner_(owner) {}

    void Show(const TOptionIndex& index, const std::vector<std::string>& values,
              const std::vector<bool>& waiting, const std::vector<size_t>& found) {
        index_ = &index;
        values_ = &values;
        waiting_ = &waiting;
        found_ = &found;
        SetRange(static_cast<int>(found.size()));
    }

    std::string GetText(int item) const override {
        if (index_ == nullptr || item < 0 || static_cast<size_t>(item) >= found_->size())
            return {};
        const TOptionEntry& e = index_->Entries()[(*found_)[static_cast<size_t>(item)]];
        // One cell at the start is the viewer's, one at the end keeps the
        // text off the scroll bar. The path tells options of the same name
        // apart; the whole label stands under the list.
        const int cells = Size().X - 2;
        const int value = kValueCells + Cells(kWaitsMark);
        const int path = std::min(kPathCells, std::max(10, cells - value - 2 - kLabelCells));
        const int label = std::max(1, cells - value - path - 2);
        return Fit(e.Label, label) + ' ' +
               FitValue((*values_)[e.KeyIndex], (*waiting_)[e.KeyIndex], value) + ' ' +
               FitPath(e.Path, path);
    }

    void SelectItem(int item) override { owner_.Choose(item); }
    void FocusItem(int item) override {
        TListViewer::FocusItem(item);
        owner_.ShowDetails();
    }

  private:
    TOptionSearchDialog& owner_;
    const TOptionIndex* index_ = nullptr;
    const std::vector<std::string>* values_ = nullptr;
    const std::vector<bool>* waiting_ = nullptr;
    const std::vector<size_t>* found_ = nullptr;
};

TOptionSearchDialog::TOptionSearchDialog(TPoint room, const TOptionIndex& index,
                                         const TSettings& shown, const TSettings& taken,
                                         const TDialogTable* here)
    : TDialog(TRect(0, 0, std::min(room.X, kMaxWidth), std::min(room.Y, kMaxHeight)),
              "Option suchen"),
      index_(index),
      here_(here),
      values_(KeyValues(shown)),
      waiting_(values_.size(), false) {
    if (&taken != &shown) {
        const std::vector<std::string> takenValues = KeyValues(taken);
        for (size_t k = 0; k < values_.size(); ++k) waiting_[k] = values_[k] != takenValues[k];
    }
    Options |= ofCentered;
    const TPoint size = Size();
    input_ = Insert(
        std::make_unique<TInputLine>(TRect(3, 2, size.X - 3, 3), kQueryMax, TTextKind::Utf8));
    Insert(std::make_unique<TLabel>(TRect(2, 1, 14, 2), "~S~uchen nach", input_));
    const int listBottom = std::max(5, size.Y - 3);
    auto* bar = Insert(std::make_unique<TScrollBar>(TRect(size.X - 3, 4, size.X - 2, listBottom)));
    list_ = Insert(std::make_unique<TOptionList>(TRect(3, 4, size.X - 3, listBottom), bar, *this));
    // The two rows under the list: the whole label and the key of the row
    // under the cursor, and the first line of its help; or a word of the
    // search itself in the first.
    message_ = Insert(std::make_unique<TStaticText>(
        TRect(3, listBottom, size.X - 3, listBottom + 1), std::string()));
    help_ = Insert(std::make_unique<TStaticText>(
        TRect(3, listBottom + 1, size.X - 3, std::min(listBottom + 2, size.Y - 1)), std::string()));
    SetCurrent(input_);
    Rebuild();
}

const TOptionEntry* TOptionSearchDialog::Focused() const {
    const int item = list_->Focused();
    if (item < 0 || static_cast<size_t>(item) >= found_.size())
        return nullptr;
    return &index_.Entries()[found_[static_cast<size_t>(item)]];
}

void TOptionSearchDialog::ShowDetails() {
    if (message_ == nullptr || help_ == nullptr)
        return;
    const TOptionEntry* entry = Focused();
    if (entry == nullptr) {
        std::string_view why;
        if (found_.empty())
            why = foundElsewhere_ ? kOnlyInOtherDialogs : kNoMatch;
        message_->SetText(std::string(why));
        help_->SetText(std::string());
        return;
    }
    const int cells = message_->Size().X;
    std::string details = entry->Label + "   Schlüssel: " + entry->Key;
    if (waiting_[entry->KeyIndex])
        details += "   " + std::string(kWaitsMark) + " wartet auf OK";
    message_->SetText(Fit(details, cells));
    help_->SetText(Fit(entry->FirstHelpLine, cells));
}

void TOptionSearchDialog::SetQuery(std::string query) {
    input_->SetText(std::move(query));
    Rebuild();
}

bool TOptionSearchDialog::Reaches(const TOptionEntry& entry) const {
    return here_ == nullptr ||
           std::find(entry.Tables.begin(), entry.Tables.end(), here_) != entry.Tables.end();
}

void TOptionSearchDialog::Rebuild() {
    query_ = input_->Text();
    index_.Find(query_, found_);
    const size_t hits = found_.size();
    std::erase_if(found_, [&](size_t i) { return !Reaches(index_.Entries()[i]); });
    foundElsewhere_ = hits > 0 && found_.empty();
    // Showing the rows focuses the first, which shows its details.
    list_->Show(index_, values_, waiting_, found_);
}

void TOptionSearchDialog::Choose(int item) {
    if (item < 0 || static_cast<size_t>(item) >= found_.size())
        return;
    chosen_ = &index_.Entries()[found_[static_cast<size_t>(item)]];
    EndModal(cmOK);
}

void TOptionSearchDialog::HandleEvent(TEvent& event) {
    if (event.What == evKeyDown && event.KeyDown.KeyCode == GetCtrlCode(U'U')) {
        // Empties the line, as in a shell.
        ClearEvent(event);
        SetQuery(std::string());
        return;
    }
    if (event.What == evKeyDown) {
        switch (event.KeyDown.KeyCode) {
            case kbUp:
            case kbDown:
            case kbPgUp:
            case kbPgDn:
                // The list moves while the typing goes on.
                if (Current() == input_) {
                    list_->HandleEvent(event);
                    return;
                }
                break;
            case kbEnter:
                ClearEvent(event);
                if (list_->Range() > 0)
                    Choose(list_->Focused());
                return;
            default:
                break;
        }
    }
    TDialog::HandleEvent(event);
    if (input_->Text() != query_)
        Rebuild();
}

const TOptionEntry* RunOptionSearch(TGroup& desktop, const TOptionIndex& index,
                                    const TSettings& shown, const TSettings& taken,
                                    const TDialogTable* here) {
    auto run = desktop.ExecDialog(
        std::make_unique<TOptionSearchDialog>(desktop.Size(), index, shown, taken, here));
    return run.Command == cmOK ? run.Dialog->Chosen() : nullptr;
}

void OpenOption(TProgram& app, const TOptionEntry& entry, const TDialogTable* from) {
    // Opened as the user would open them: the menu's command, then each
    // button on the way, each run by the dialog below from the queue; the
    // last dialog puts the focus on the option. From a dialog on the way,
    // the buttons after it.
    size_t first = 0;
    if (from != nullptr) {
        const auto at = std::find(entry.Tables.begin(), entry.Tables.end(), from);
        if (at == entry.Tables.end())
            return;
        first = static_cast<size_t>(at - entry.Tables.begin()) + 1;
    }
    for (size_t i = first; i < entry.Commands.size(); ++i)
        app.PutEvent(TEvent::Command(entry.Commands[i]));
    app.PutEvent(TEvent::Command(cmFocusOption, const_cast<TOptionEntry*>(&entry)));
}
