// SPDX-License-Identifier: MIT
#include "app/option_roots.h"

#include "app/commands.h"
#include "app/menus.h"
#include "dialogs/analysis_selection.h"
#include "dialogs/file_paths.h"
#include "dialogs/report_menu.h"

namespace {

// The menu item that sends the command, searched through the sub-menus.
const TMenuItem* ItemOf(const std::vector<TMenuItem>& items, uint16_t command) {
    for (const TMenuItem& item : items) {
        // An item with a sub-menu is only descended into; its own command is never compared. The
        // first match in menu order wins.
        if (!item.SubMenu.empty()) {
            if (const TMenuItem* found = ItemOf(item.SubMenu, command))
                return found;
        } else if (!item.Separator && item.Command == command) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<TOptionRoot> OptionRoots() {
    const struct {
        uint16_t command;
        const TTableDialogDef& (*def)();
    } dialogs[] = {
        {cmAnalysisOptions, AnalysisSelectionDef},
        {cmFilePaths, FilePathsDef},
        {cmReportOptions, ReportSelectionDef},
    };
    // Kept in a local until the loop ends, because ItemOf returns pointers into this vector.
    const std::vector<TMenuItem> menus = ConfigMenus();
    std::vector<TOptionRoot> roots;
    for (const auto& d : dialogs) {
        const TMenuItem* item = ItemOf(menus, d.command);
        // A command that no menu item sends still gets its root, with an empty title, so the
        // result has one entry for each row of the table, in the same order.
        roots.push_back(
            {item != nullptr ? PlainTitle(item->Text) : std::string(), d.command, d.def});
    }
    return roots;
}
