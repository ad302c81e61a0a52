// SPDX-License-Identifier: MIT
#include "dialogs/file_paths.h"

#include <string>
#include <string_view>

#include "dialogs/box_chars.h"
#include "dialogs/dialog_table.h"
#include "dialogs/option_dialog.h"
#include "tui/core/commands.h"

namespace {

// Entry n: its input line, then its label, linked to it. The line takes
// what the file-name line leaves, so no entry loses its end when saved.
TDialogTable Entry(size_t n, TRect line, TRect label, std::string text) {
    return Table({
        InputLine(line, TTextField::FileName(n)),
        Label(label, std::move(text)),
    });
}

// The top or bottom line of the two columns of entries: 69 characters in 70
// cells, so the last cell stays blank.
TDialogTable SplitLine(int row, std::string_view left, std::string_view middle,
                       std::string_view right) {
    std::string run;
    for (int i = 0; i < 33; ++i) run += kBoxLine;
    return FrameText({2, row, 72, row + 1},
                     std::string(left) + run + std::string(middle) + run + std::string(right));
}

}  // namespace

const TTableDialogDef& FilePathsDef() {
    static const TTableDialogDef def{
        .Title = "Dateipfade",
        .Bounds = {1, 0, 74, 16},
        .Controls = Table({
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
            SplitLine(1, kBoxTopLeft, kBoxTeeDown, kBoxTopRight),
            // In front of the first cell of the left labels.
            Borders(2, 12, {2, 36, 70}),
            // In front of the borders of row 12.
            SplitLine(12, kBoxBottomLeft, kBoxTeeUp, kBoxBottomRight),
            OkButton({22, 13, 36, 15}),
            CancelButton({37, 13, 51, 15}),
        }),
    };
    return def;
}

void RunFilePathsDialog(TProgram& app, TRunState& state) {
    RunRunStateDialog(app, FilePathsDef(), state);
}
