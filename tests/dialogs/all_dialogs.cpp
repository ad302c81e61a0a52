// SPDX-License-Identifier: MIT
#include "tests/dialogs/all_dialogs.h"

#include <cstddef>
#include <utility>

#include "dialogs/analysis_selection.h"
#include "dialogs/file_paths.h"
#include "dialogs/option_dialog.h"
#include "dialogs/option_dialogs.h"
#include "dialogs/report_menu.h"
#include "dialogs/table_dialog.h"

namespace {

// Builds the list of dialogs that the tests of every dialog walk through. The option dialogs are
// unfolded by index from kOptionDialogs, and the table dialogs are added by name. Each entry
// carries a plain function pointer as its maker; such a pointer cannot capture anything, so the
// index or the definition is fixed as a template argument.
template <size_t i>
std::unique_ptr<TDialog> MakeOptionDialog(TRunState& state) {
    return std::make_unique<TOptionDialog>(kOptionDialogs[i](), state);
}

template <const TTableDialogDef& (*def)()>
std::unique_ptr<TDialog> MakeTableDialog(TRunState& state) {
    return std::make_unique<TRunStateDialog>(def(), state);
}

template <size_t... i>
void AddOptionDialogs(std::vector<TDialogView>& all, std::index_sequence<i...>) {
    (all.push_back(
         {kOptionDialogs[i]().Title,
          &kOptionDialogs[i]().Controls,
          {std::string(kOptionDialogs[i]().Titles.On), std::string(kOptionDialogs[i]().Titles.Off)},
          MakeOptionDialog<i>}),
     ...);
}

template <const TTableDialogDef& (*def)()>
TDialogView TableDialog() {
    // The empty braces stand for the toggle titles, as these dialogs list none.
    return {def().Title, &def().Controls, {}, MakeTableDialog<def>};
}

}  // namespace

std::vector<TDialogView> AllDialogs() {
    std::vector<TDialogView> all;
    // The sequence runs from 0 to kOptionDialogCount - 1, so option dialogs come first, in their
    // listed order.
    AddOptionDialogs(all, std::make_index_sequence<kOptionDialogCount>());
    all.push_back(TableDialog<AnalysisSelectionDef>());
    all.push_back(TableDialog<ReportSelectionDef>());
    all.push_back(TableDialog<FilePathsDef>());
    return all;
}
