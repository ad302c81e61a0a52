#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.h"
#include "dialogs/field_ref.h"
#include "tui/controls/button.h"
#include "tui/core/geometry.h"
#include "tui/core/group.h"

// One control of a dialog layout table. The rows of a table are inserted in
// their order, which is the Tab order and, for the rows that carry a field,
// the order of the dialog's data record.
enum class TRowKind {
    CheckBoxes,
    RadioButtons,
    InputLine,
    Label,  // linked to the control inserted just before it
    Button,
    ToggleButton,  // titled by the option dialog when it is built
    StaticText,
    FrameText,
};

struct TControlRow {
    TRowKind kind = TRowKind::StaticText;
    TRect bounds;
    std::string text;                // title, label, static or frame text (UTF-8)
    std::vector<std::string> items;  // cluster items, top to bottom
    TWordRef word;                   // clusters
    TTextRef field;                  // input lines
    size_t maxChars = 0;             // input lines
    uint16_t command = 0;            // buttons
    uint8_t buttonFlags = bfNormal;  // buttons

    bool CarriesData() const { return static_cast<bool>(word) || static_cast<bool>(field); }
};

using TDialogTable = std::vector<TControlRow>;

// Joins the pieces of a table in their order.
TDialogTable Table(std::initializer_list<TDialogTable> parts);

TDialogTable CheckBoxes(TRect bounds, std::vector<std::string> items, TWordRef word);
TDialogTable RadioButtons(TRect bounds, std::vector<std::string> items, TWordRef word);
// Input lines hold code page 437 text (INI values).
TDialogTable InputLine(TRect bounds, size_t maxChars, TTextRef field);
TDialogTable Label(TRect bounds, std::string text);
TDialogTable Button(TRect bounds, std::string title, uint16_t command, uint8_t flags = bfNormal);
TDialogTable OkButton(TRect bounds);  // "~O~K", default
TDialogTable CancelButton(TRect bounds, std::string title = "~A~bbruch");
TDialogTable ToggleButton(TRect bounds);
TDialogTable StaticText(TRect bounds, std::string text);
TDialogTable FrameText(TRect bounds, std::string text);
// A horizontal frame line: left piece, n times "─", right piece.
TDialogTable FrameLine(TRect bounds, std::string_view left, int n, std::string_view right);
// For each row r from r1 to r2: "│" at column a, then "│" at column b.
TDialogTable Borders(int r1, int r2, int a, int b);

// Builds the controls of the table into the group, in table order, binding
// each data-bearing control to its field in s. A toggle row becomes a button
// titled toggleTitle, which is returned (nullptr when the table has none).
TButton* BuildControls(TGroup& group, const TDialogTable& table, TSettings& s,
                       std::string_view toggleTitle = {});

// The values of every field a table carries, to be put back on cancel.
class TSavedFields {
  public:
    TSavedFields(const TDialogTable& table, TSettings& s);
    void Restore(TSettings& s) const;

  private:
    struct TEntry {
        const TControlRow* row;
        uint16_t word;
        std::string text;
    };
    std::vector<TEntry> entries_;
};
