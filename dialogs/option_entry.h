// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "config/ini_layout.h"
#include "dialogs/dialog_table.h"

struct TOptionDialogDef;

// Where one option of the file lives on the screen and how a user gets
// there.
struct TOptionEntry {
    const TIniLine* Line = nullptr;  // its key line in IniLayout()
    size_t KeyIndex = 0;             // its place in IniKeyLines()
    std::string Key{};               // as in the file (UTF-8)
    std::string Label{};             // as on the screen
    std::string Path{};              // "Reportoptionen > Hardwaremenü > PnP"
    std::string DialogTitle{};       // the title of the dialog that holds it
    // The menu command, then the commands of the buttons on the way.
    std::vector<uint16_t> Commands{};
    const TDialogTable* Dialog = nullptr;  // the table holding the control
    // The tables of the dialogs on the way, the menu's first, Dialog last:
    // one for each of Commands.
    std::vector<const TDialogTable*> Tables{};
    const TOptionDialogDef* OptionDialog = nullptr;  // nullptr: a selection dialog, the paths
    size_t Row = 0;                                  // the control's row in that table
    int Item = -1;                                   // the check box of a cluster, else -1
    std::string FoldedLabel{};                       // folded for the search
    std::string FoldedKey{};
    // Its help text among the index's, which options of one run of key
    // lines share; kNoHelp when the file has none for it.
    size_t Help = 0;
    static constexpr size_t kNoHelp = static_cast<size_t>(-1);
    std::string FirstHelpLine{};  // UTF-8, without the blanks around it
};
