#include "dialogs/dialog_table.h"

#include <utility>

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
    row.kind = kind;
    row.bounds = bounds;
    return row;
}

}  // namespace

TDialogTable Table(std::initializer_list<TDialogTable> parts) {
    TDialogTable all;
    for (const TDialogTable& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TDialogTable CheckBoxes(TRect bounds, std::vector<std::string> items, TWordField word) {
    TControlRow row = Row(TRowKind::CheckBoxes, bounds);
    row.items = std::move(items);
    row.word = word;
    return One(std::move(row));
}

TDialogTable RadioButtons(TRect bounds, std::vector<std::string> items, TWordField word) {
    TControlRow row = Row(TRowKind::RadioButtons, bounds);
    row.items = std::move(items);
    row.word = word;
    return One(std::move(row));
}

TDialogTable InputLine(TRect bounds, size_t maxChars, TTextField field) {
    TControlRow row = Row(TRowKind::InputLine, bounds);
    row.maxChars = maxChars;
    row.field = field;
    return One(std::move(row));
}

TDialogTable AddressLine(TRect bounds, size_t maxChars, TTextField field, TTextField kept,
                         std::string_view placeholder) {
    TDialogTable t = InputLine(bounds, maxChars, field);
    t.front().kept = kept;
    t.front().placeholder = placeholder;
    return t;
}

TDialogTable Label(TRect bounds, std::string text) {
    TControlRow row = Row(TRowKind::Label, bounds);
    row.text = std::move(text);
    return One(std::move(row));
}

TDialogTable Button(TRect bounds, std::string title, uint16_t command, uint8_t flags) {
    TControlRow row = Row(TRowKind::Button, bounds);
    row.text = std::move(title);
    row.command = command;
    row.buttonFlags = flags;
    return One(std::move(row));
}

TDialogTable OpenerButton(TRect bounds, std::string title, uint16_t command, TOpener opener,
                          TOpenedDef opens) {
    TDialogTable t = Button(bounds, std::move(title), command, bfNormal);
    t.front().opener = opener;
    t.front().opens = opens;
    return t;
}

TDialogTable OkButton(TRect bounds) {
    return Button(bounds, "~O~K", cmOK, bfDefault);
}

TDialogTable CancelButton(TRect bounds, std::string title) {
    return Button(bounds, std::move(title), cmCancel, bfNormal);
}

TDialogTable ToggleButton(TRect bounds) {
    return One(Row(TRowKind::ToggleButton, bounds));
}

TDialogTable StaticText(TRect bounds, std::string text) {
    TControlRow row = Row(TRowKind::StaticText, bounds);
    row.text = std::move(text);
    return One(std::move(row));
}

TDialogTable FrameText(TRect bounds, std::string text) {
    TControlRow row = Row(TRowKind::FrameText, bounds);
    row.text = std::move(text);
    return One(std::move(row));
}

TDialogTable Borders(int r1, int r2, std::initializer_list<int> columns) {
    TDialogTable t;
    for (int r = r1; r <= r2; ++r)
        for (int column : columns) {
            t.push_back(Row(TRowKind::FrameText, TRect(column, r, column + 1, r + 1)));
            t.back().text = kBoxSide;
        }
    return t;
}

TButton* BuildControls(TGroup& group, const TDialogTable& table, TSettings& s,
                       std::string_view toggleTitle) {
    TButton* toggle = nullptr;
    TView* previous = nullptr;
    for (const TControlRow& row : table) {
        std::unique_ptr<TView> view;
        switch (row.kind) {
            case TRowKind::CheckBoxes: {
                auto c = std::make_unique<TCheckBoxes>(row.bounds, row.items);
                c->Bind(row.word.Of(s));
                view = std::move(c);
                break;
            }
            case TRowKind::RadioButtons: {
                auto c = std::make_unique<TRadioButtons>(row.bounds, row.items);
                c->Bind(row.word.Of(s));
                view = std::move(c);
                break;
            }
            case TRowKind::InputLine: {
                auto line =
                    std::make_unique<TInputLine>(row.bounds, row.maxChars, TTextKind::Cp437);
                line->Bind(row.field.Of(s));
                view = std::move(line);
                break;
            }
            case TRowKind::Label:
                view = std::make_unique<TLabel>(row.bounds, row.text, previous);
                break;
            case TRowKind::Button:
                view =
                    std::make_unique<TButton>(row.bounds, row.text, row.command, row.buttonFlags);
                break;
            case TRowKind::ToggleButton: {
                auto button = std::make_unique<TButton>(row.bounds, std::string(toggleTitle),
                                                        cmToggleAll, bfNormal);
                toggle = button.get();
                view = std::move(button);
                break;
            }
            case TRowKind::StaticText:
                view =
                    std::make_unique<TStaticText>(row.bounds, row.text, TStaticText::Style::Normal);
                break;
            case TRowKind::FrameText:
                view = NewFrameText(row.bounds, row.text);
                break;
        }
        previous = group.Insert(std::move(view));
    }
    return toggle;
}

const TControlRow* OpenerRow(const TDialogTable& table, uint16_t command) {
    for (const TControlRow& row : table)
        if (row.opener != nullptr && row.command == command)
            return &row;
    return nullptr;
}

TSavedFields::TSavedFields(const TDialogTable& table, TSettings& s) {
    for (const TControlRow& row : table) {
        if (row.word)
            entries_.push_back({&row, row.word.Of(s), {}});
        else if (row.field)
            entries_.push_back({&row, 0, row.field.Of(s)});
    }
}

void TSavedFields::Restore(TSettings& s) const {
    for (const TEntry& e : entries_) {
        if (e.row->word)
            e.row->word.Of(s) = e.word;
        else
            e.row->field.Of(s) = e.text;
    }
}
