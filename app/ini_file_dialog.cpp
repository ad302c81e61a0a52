// SPDX-License-Identifier: MIT
#include "app/ini_file_dialog.h"

#include "app/commands.h"
#include "tui/controls/button.h"
#include "tui/controls/label.h"
#include "tui/controls/static_text.h"
#include "tui/core/canvas.h"
#include "tui/filedialog/file_info_pane.h"
#include "tui/filedialog/file_input_line.h"
#include "tui/filedialog/file_list.h"
#include "tui/filedialog/history.h"
#include "tui/filedialog/scroll_bar.h"

namespace {

// Counts repeats, not bytes: a frame character such as "─" takes three bytes in UTF-8. A count of
// zero or less gives an empty string.
std::string Repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out.append(s);
    return out;
}

// Length of a text in characters, tildes counted (the boxes are laid out
// by the label's stored text).
int LengthWithTildes(std::string_view utf8) {
    // Continuation bytes have the form 10xxxxxx and are skipped, so "Ö" counts once; "~D~ateien:"
    // gives 10.
    int n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

// Insert takes ownership of each control and returns a plain pointer, which the label, the history
// button and SetParts then share.
TIniFileDialog::TIniFileDialog(std::string_view wildcard, std::string title, std::string labelText,
                               uint8_t historyId)
    : TFileDialog(TRect(0, 0, 49, 19), std::move(title), wildcard, cmFileOpen) {
    // Right column of both boxes.
    constexpr int kBoxRight = 34;
    const std::string listLabel = "~D~ateien:";

    auto* nameField = Insert(std::make_unique<TFileInputLine>(TRect(3, 3, 31, 4)));
    nameField->SetText(std::string(wildcard));
    Insert(std::make_unique<TLabel>(TRect(3, 2, 4 + HotTextLength(labelText), 3), labelText,
                                    nameField));
    Insert(std::make_unique<THistory>(TRect(31, 3, 34, 4), nameField, historyId));
    // Built before the list, whose constructor takes the scroll bar.
    auto* scrollBar = Insert(std::make_unique<TScrollBar>(TRect(3, 13, 34, 14)));
    auto* fileList = Insert(std::make_unique<TFileList>(TRect(3, 6, 34, 13), scrollBar));
    Insert(std::make_unique<TLabel>(TRect(3, 5, 12, 6), listLabel, fileList));

    // The top edge resumes after the label. For "Datei~n~ame:", 12 characters with tildes, nameTop
    // is 15: 19 dashes cover columns 15 to 33 and the corner lands on 34.
    const int nameTop = 3 + LengthWithTildes(labelText);
    Insert(NewFrameText(TRect(2, 2, 3, 3), "┌"));
    Insert(
        NewFrameText(TRect(nameTop, 2, kBoxRight + 1, 3), Repeat("─", kBoxRight - nameTop) + "┐"));
    Insert(NewFrameText(TRect(2, 3, 3, 4), "│"));
    Insert(NewFrameText(TRect(kBoxRight, 3, kBoxRight + 1, 4), "│"));
    // Two corners and 31 dashes fill the 33 columns from 2 to 34; a change to kBoxRight needs a
    // new dash count here and in the lower box.
    Insert(NewFrameText(TRect(2, 4, kBoxRight + 1, 5), "└" + Repeat("─", 31) + "┘"));
    Insert(NewFrameText(TRect(2, 14, kBoxRight + 1, 15), "└" + Repeat("─", 31) + "┘"));
    Insert(NewFrameText(TRect(2, 5, 3, 6), "┌"));
    const int listTop = 3 + LengthWithTildes(listLabel);
    Insert(NewFrameText(TRect(listTop, 5, 38, 6), Repeat("─", kBoxRight - listTop) + "┐"));
    // The sides span rows 6 to 13: seven rows of list and, on row 13, the scroll bar. The bottom
    // edge follows on row 14.
    for (int r = 6; r <= 13; ++r) Insert(NewFrameText(TRect(2, r, 3, r + 1), "│"));
    for (int r = 6; r <= 13; ++r)
        Insert(NewFrameText(TRect(kBoxRight, r, kBoxRight + 1, r + 1), "│"));

    Insert(std::make_unique<TButton>(TRect(36, 3, 47, 5), "Ö~f~fnen", cmFileOpen, bfDefault));
    Insert(std::make_unique<TButton>(TRect(36, 6, 47, 8), "~A~bbruch", cmCancel, bfNormal));
    auto* infoPane = Insert(std::make_unique<TFileInfoPane>(TRect(1, 16, 47, 18)));

    // The base class gets its parts before ReadDirectory runs, so the directory is read last, with
    // all controls in place.
    SetParts(nameField, fileList, infoPane);
    nameField->Focus();
    ReadDirectory();
}
