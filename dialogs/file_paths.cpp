#include "dialogs/file_paths.h"

#include <string>

#include "dialogs/box_chars.h"
#include "dialogs/dialog_table.h"
#include "tui/core/commands.h"

namespace {

// Entry n: its input line, then its label, linked to it.
TDialogTable Entry(size_t n, TRect line, TRect label, std::string text) {
    return Table({
        InputLine(line, kFileNameEntryMax, FileNameEntry(n)),
        Label(label, std::move(text)),
    });
}

std::string Run(std::string_view piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

const TDialogTable& FilePathsTable() {
    static const std::string dash = "\u2500";
    static const TDialogTable table = [] {
        TDialogTable t = Table({
            Entry(1, {3, 3, 35, 4}, {2, 2, 10, 3}, "Datei ~1~"),
            Entry(2, {3, 5, 35, 6}, {2, 4, 10, 5}, "Datei ~2~"),
            Entry(3, {3, 7, 35, 8}, {2, 6, 10, 7}, "Datei ~3~"),
            Entry(4, {3, 9, 35, 10}, {2, 8, 10, 9}, "Datei ~4~"),
            Entry(5, {3, 11, 35, 12}, {2, 10, 10, 11}, "Datei ~5~"),
            Entry(6, {38, 3, 70, 4}, {37, 2, 45, 3}, "Datei ~6~"),
            Entry(7, {38, 5, 70, 6}, {37, 4, 45, 5}, "Datei ~7~"),
            Entry(8, {38, 7, 70, 8}, {37, 6, 45, 7}, "Datei ~8~"),
            Entry(9, {38, 9, 70, 10}, {37, 8, 45, 9}, "Datei ~9~"),
            Entry(10, {38, 11, 70, 12}, {37, 10, 46, 11}, "Datei 1~0~"),
            // 69 characters in 70 cells: the last cell stays blank.
            FrameText({2, 1, 72, 2}, std::string(kBoxTopLeft) + Run(dash, 33) +
                                         std::string(kBoxTeeDown) + Run(dash, 33) +
                                         std::string(kBoxTopRight)),
        });
        for (int r = 2; r <= 12; ++r)
            for (int column : {2, 36, 70})
                t.push_back(FrameText({column, r, column + 1, r + 1}, "\u2502").front());
        // In front of the borders of row 12.
        const TDialogTable rest = Table({
            FrameText({2, 12, 72, 13}, std::string(kBoxBottomLeft) + Run(dash, 33) +
                                           std::string(kBoxTeeUp) + Run(dash, 33) +
                                           std::string(kBoxBottomRight)),
            OkButton({22, 13, 36, 15}),
            CancelButton({37, 13, 51, 15}),
        });
        t.insert(t.end(), rest.begin(), rest.end());
        return t;
    }();
    return table;
}

}  // namespace

std::unique_ptr<TDialog> NewFilePathsDialog(TSettings& s) {
    auto dialog = std::make_unique<TDialog>(TRect{1, 0, 74, 16}, "Dateipfade");
    dialog->options |= ofCentered;
    BuildControls(*dialog, FilePathsTable(), s);
    if (TView* first = dialog->FirstSelectable())
        dialog->SetCurrent(first);
    dialog->SetData();
    return dialog;
}

void RunFilePathsDialog(TProgram& app, TSettings& s) {
    const auto run = app.ExecDialog(NewFilePathsDialog(s));
    if (run.command == cmOK)
        run.dialog->GetData();
}
