// SPDX-License-Identifier: MIT
#include "dialogs/dialog_table.h"

#include <utility>

#include "config/ini_layout.h"
#include "dialogs/box_chars.h"
#include "dialogs/commands.h"
#include "tui/controls/cluster.h"
#include "tui/controls/input_line.h"
#include "tui/controls/label.h"
#include "tui/controls/static_text.h"

namespace {

TDialogTable One(TControlRow row) {
    TDialogTable t;
    t.push_back(std::move(row));
    return t;
}

TControlRow Row(TRowKind kind, TRect bounds) {
    TControlRow row;
    row.Kind = kind;
    row.Bounds = bounds;
    return row;
}

}  // namespace

TDialogTable Table(std::initializer_list<TDialogTable> parts) {
    TDialogTable all;
    // The elements of an initializer list are const, so the rows are copied here even when the
    // caller moved its pieces in.
    for (const TDialogTable& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TDialogTable CheckBoxes(TRect bounds, std::vector<std::string> items, TWordField word) {
    TControlRow row = Row(TRowKind::CheckBoxes, bounds);
    row.Items = std::move(items);
    row.Word = word;
    return One(std::move(row));
}

TDialogTable RadioButtons(TRect bounds, std::vector<std::string> items, TWordField word) {
    TControlRow row = Row(TRowKind::RadioButtons, bounds);
    row.Items = std::move(items);
    row.Word = word;
    return One(std::move(row));
}

TDialogTable InputLine(TRect bounds, size_t maxChars, TTextField field) {
    TControlRow row = Row(TRowKind::InputLine, bounds);
    row.MaxChars = maxChars;
    row.Field = field;
    return One(std::move(row));
}

TDialogTable InputLine(TRect bounds, TTextField field) {
    // A field without a key line takes nothing; the coverage test names it.
    const TIniLine* line = KeyLineOf(field);
    return InputLine(bounds, line != nullptr ? ValueMax(*line) : 0, field);
}

TDialogTable AddressLine(TRect bounds, size_t maxChars, TTextField field, TTextField kept,
                         std::string_view placeholder) {
    // The row stays a plain InputLine for BuildControls, which does not read Kept or Placeholder;
    // they are there for the toggle.
    TDialogTable t = InputLine(bounds, maxChars, field);
    t.front().Kept = kept;
    t.front().Placeholder = placeholder;
    return t;
}

TDialogTable Label(TRect bounds, std::string text) {
    TControlRow row = Row(TRowKind::Label, bounds);
    row.Text = std::move(text);
    return One(std::move(row));
}

TDialogTable Button(TRect bounds, std::string title, uint16_t command, uint8_t flags) {
    TControlRow row = Row(TRowKind::Button, bounds);
    row.Text = std::move(title);
    row.Command = command;
    row.ButtonFlags = flags;
    return One(std::move(row));
}

TDialogTable OpenerButton(TRect bounds, std::string title, uint16_t command, TOpener opener,
                          TOpenedDef opens) {
    TDialogTable t = Button(bounds, std::move(title), command, bfNormal);
    t.front().Opener = opener;
    t.front().Opens = opens;
    return t;
}

TDialogTable OkButton(TRect bounds) {
    return Button(bounds, "~O~K", cmOK, bfDefault);
}

TDialogTable CancelButton(TRect bounds, std::string title) {
    return Button(bounds, std::move(title), cmCancel, bfNormal);
}

TDialogTable ToggleButton(TRect bounds) {
    // Text stays empty: BuildControls supplies both title and command, so the row suits whatever
    // title the dialog passes.
    return One(Row(TRowKind::ToggleButton, bounds));
}

TDialogTable StaticText(TRect bounds, std::string text) {
    TControlRow row = Row(TRowKind::StaticText, bounds);
    row.Text = std::move(text);
    return One(std::move(row));
}

TDialogTable FrameText(TRect bounds, std::string text) {
    TControlRow row = Row(TRowKind::FrameText, bounds);
    row.Text = std::move(text);
    return One(std::move(row));
}

TDialogTable Borders(int r1, int r2, std::initializer_list<int> columns) {
    TDialogTable t;
    // Both ends count: rows 2 to 4 at columns 2 and 39 give six table rows, and r2 below r1 gives
    // none.
    for (int r = r1; r <= r2; ++r)
        for (int column : columns) {
            t.push_back(Row(TRowKind::FrameText, TRect(column, r, column + 1, r + 1)));
            t.back().Text = kBoxSide;
        }
    return t;
}

TButton* BuildControls(TGroup& group, const TDialogTable& table, TSettings& s,
                       std::string_view toggleTitle) {
    TButton* toggle = nullptr;
    TView* previous = nullptr;
    for (const TControlRow& row : table) {
        std::unique_ptr<TView> view;
        switch (row.Kind) {
            case TRowKind::CheckBoxes: {
                auto c = std::make_unique<TCheckBoxes>(row.Bounds, row.Items);
                // The table names only the field; which record it lies in is settled here, so one
                // constant table serves any TSettings.
                c->Bind(row.Word.Of(s));
                view = std::move(c);
                break;
            }
            case TRowKind::RadioButtons: {
                auto c = std::make_unique<TRadioButtons>(row.Bounds, row.Items);
                c->Bind(row.Word.Of(s));
                view = std::move(c);
                break;
            }
            case TRowKind::InputLine: {
                auto line =
                    std::make_unique<TInputLine>(row.Bounds, row.MaxChars, TTextKind::Cp437);
                line->Bind(row.Field.Of(s));
                view = std::move(line);
                break;
            }
            case TRowKind::Label:
                view = std::make_unique<TLabel>(row.Bounds, row.Text, previous);
                break;
            case TRowKind::Button:
                view =
                    std::make_unique<TButton>(row.Bounds, row.Text, row.Command, row.ButtonFlags);
                break;
            case TRowKind::ToggleButton: {
                auto button = std::make_unique<TButton>(row.Bounds, std::string(toggleTitle),
                                                        cmToggleAll, bfNormal);
                // Taken before the move empties button. The pointer does not own the view, and
                // with several toggle rows the last one is returned.
                toggle = button.get();
                view = std::move(button);
                break;
            }
            case TRowKind::StaticText:
                view =
                    std::make_unique<TStaticText>(row.Bounds, row.Text, TStaticText::Style::Normal);
                break;
            case TRowKind::FrameText:
                view = NewFrameText(row.Bounds, row.Text);
                break;
        }
        // Every row moves previous on, frame texts too, so a label placed after its control's box
        // would be linked to a frame piece.
        previous = group.Insert(std::move(view));
    }
    return toggle;
}

const TControlRow* OpenerRow(const TDialogTable& table, uint16_t command) {
    // A plain button with the same command is passed over, since it has no Opener; of several
    // openers the first row wins.
    for (const TControlRow& row : table)
        if (row.Opener != nullptr && row.Command == command)
            return &row;
    return nullptr;
}

// The entries point at the table's rows, so the table must outlive this object and must not grow
// or shrink meanwhile.
TSavedFields::TSavedFields(const TDialogTable& table, TSettings& s) {
    for (const TControlRow& row : table) {
        // A row with both fields would be saved by its Word alone, and Restore tests in the same
        // order; rows with neither are skipped.
        if (row.Word)
            entries_.push_back({&row, row.Word.Of(s), {}});
        else if (row.Field)
            entries_.push_back({&row, 0, row.Field.Of(s)});
    }
}

// Writes into the record passed in, whichever it is, and leaves the entries unchanged, so the same
// values can be put back again.
void TSavedFields::Restore(TSettings& s) const {
    for (const TEntry& e : entries_) {
        if (e.Row->Word)
            e.Row->Word.Of(s) = e.Word;
        else
            e.Row->Field.Of(s) = e.Text;
    }
}
