// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "dialogs/dialog_table.h"
#include "tui/core/geometry.h"

struct TToggleTitles {
    std::string_view On;
    std::string_view Off;
};
inline constexpr TToggleTitles kToggleTitles{"Alles a~n~", "Alles au~s~"};
inline constexpr TToggleTitles kShortToggleTitles{"A. a~n~", "A. au~s~"};

// Everything that tells one option dialog from another. Adding one touches
// program files and golden files only:
//  1. Define it in a file of its own in dialogs/ (and dialogs/CMakeLists.txt):
//     a function `const TOptionDialogDef& XDef()` returning a static
//     definition. The clusters are bound by TWordField to the record's
//     words and boxed by Boxed() or Box(), then "~O~K", "~A~bbruch" and the
//     toggle; a dialog of one boxed cluster is OneClusterDialog()
//     (one_cluster_dialog.h).
//  2. Declare XDef and list it in TOptionDialogs (option_dialogs.h); its
//     place there is its toggle flag, so there is no number to choose.
//  3. Open it: an OpenerButton row in the dialog below it, with
//     RunStandard<XDef> or an opener of its own that calls
//     NewOptionDialog<XDef> (neither compiles for an unlisted dialog), and a
//     command number in dialogs/commands.h.
//  4. A new option word goes into TSettings (config/settings.h), into
//     kOptionWords with its default (config/option_words.h) and, one line
//     per check box, into the layout (config/ini_layout.cpp, whose counts
//     then say how the file's shape changed).
//  5. An input line of free text: a std::string in TSettings, its default
//     in kTextDefaults (config/option_words.h), a Text() line in the layout
//     (its key's length sets how long the text may be: ValueMax in
//     config/ini_layout.h), and the rows InputLine(bounds, TTextField(...))
//     and its Label, which take that length from the key line. The command
//     line, the check and the search follow from the layout.
//  6. Run scripts/golden: it writes the new dialog's golden text, the
//     changed text of the dialog below and the INI golden files anew
//     (tests/dialogs/golden/, tests/config/golden/); review the diff and
//     commit it. If a picture of docs/screens shows a changed dialog,
//     scripts/screens draws it anew.
// The coverage test (tests/dialogs/coverage_test.cpp) fails for a row
// without its key line, a key line no dialog edits, a word missing from
// kOptionWords, a hot key used twice, a command number used twice and an
// opener button that opens another dialog than its row names; the golden
// test for a dialog whose golden text is missing or differs. What the
// toggle switches follows from the table: every check-box cluster, and
// every address line with its kept text.
struct TOptionDialogDef {
    std::string Title{};
    TRect Bounds{};
    TDialogTable Controls{};  // in insertion order, buttons included
    TToggleTitles Titles = kToggleTitles;
};
