// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "config/fields.h"
#include "config/settings.h"
#include "tui/controls/button.h"
#include "tui/core/geometry.h"
#include "tui/core/group.h"
#include "tui/core/program.h"

struct TRunState;

// One control of a dialog layout table. The rows of a table are inserted in
// their order, which is the Tab order and, for the rows that carry a field,
// the order of the dialog's data record.
enum class TRowKind {
    CheckBoxes,  // an option dialog's toggle switches every one of them
    RadioButtons,
    InputLine,
    Label,  // linked to the control inserted just before it
    Button,
    ToggleButton,  // titled by the option dialog when it is built
    StaticText,
    FrameText,
};

// What a button opens on top of its dialog, on the run state the dialog
// edits.
using TOpener = void (*)(TProgram& app, TRunState& state);
// The definition of the dialog an opener button opens, so that what lies
// behind a button can be read without opening it (the option search walks
// the dialogs this way).
struct TOptionDialogDef;
using TOpenedDef = const TOptionDialogDef& (*)();

struct TControlRow {
    TRowKind Kind = TRowKind::StaticText;
    TRect Bounds;
    std::string Text;                // title, label, static or frame text (UTF-8)
    std::vector<std::string> Items;  // cluster items, top to bottom
    TWordField Word;                 // clusters
    TTextField Field;                // input lines
    // Input lines that the toggle empties and refills: switching off moves a
    // real address into kept, switching on brings it back or puts in the
    // placeholder.
    TTextField Kept;
    std::string_view Placeholder;
    size_t MaxChars = 0;             // input lines
    uint16_t Command = 0;            // buttons
    uint8_t ButtonFlags = bfNormal;  // buttons
    TOpener Opener = nullptr;        // buttons that open a dialog
    TOpenedDef Opens = nullptr;      // and the dialog they open

    bool CarriesData() const { return static_cast<bool>(Word) || static_cast<bool>(Field); }
};

using TDialogTable = std::vector<TControlRow>;

// Joins the pieces of a table in their order.
TDialogTable Table(std::initializer_list<TDialogTable> parts);

TDialogTable CheckBoxes(TRect bounds, std::vector<std::string> items, TWordField word);
TDialogTable RadioButtons(TRect bounds, std::vector<std::string> items, TWordField word);
// Input lines hold code page 437 text (INI values).
TDialogTable InputLine(TRect bounds, size_t maxChars, TTextField field);
// An input line for a free text: it takes as many characters as the
// field's key line leaves for its value (ValueMax).
TDialogTable InputLine(TRect bounds, TTextField field);
// An input line that the toggle empties and refills through its kept text.
TDialogTable AddressLine(TRect bounds, size_t maxChars, TTextField field, TTextField kept,
                         std::string_view placeholder);
TDialogTable Label(TRect bounds, std::string text);
TDialogTable Button(TRect bounds, std::string title, uint16_t command, uint8_t flags = bfNormal);
// A button whose command runs opener with the dialog still open below.
TDialogTable OpenerButton(TRect bounds, std::string title, uint16_t command, TOpener opener,
                          TOpenedDef opens);
TDialogTable OkButton(TRect bounds);  // "~O~K", default
TDialogTable CancelButton(TRect bounds, std::string title = "~A~bbruch");
TDialogTable ToggleButton(TRect bounds);
TDialogTable StaticText(TRect bounds, std::string text);
TDialogTable FrameText(TRect bounds, std::string text);
// For each row r from r1 to r2, a "│" at each of the columns, left to right.
TDialogTable Borders(int r1, int r2, std::initializer_list<int> columns);

// Builds the controls of the table into the group, in table order, binding
// each data-bearing control to its field in s. A toggle row becomes a button
// titled toggleTitle, which is returned (nullptr when the table has none).
TButton* BuildControls(TGroup& group, const TDialogTable& table, TSettings& s,
                       std::string_view toggleTitle = {});

// The row of the table whose button sends command and opens a dialog, or
// nullptr.
const TControlRow* OpenerRow(const TDialogTable& table, uint16_t command);

// The values of every field a table carries, to be put back on cancel.
class TSavedFields {
  public:
    TSavedFields(const TDialogTable& table, TSettings& s);
    void Restore(TSettings& s) const;

  private:
    struct TEntry {
        const TControlRow* Row;
        uint16_t Word;
        std::string Text;
    };
    std::vector<TEntry> entries_;
};
