// SPDX-License-Identifier: MIT
#include "app/ini_file_dialog.h"

#include <gtest/gtest.h>

#include "app/commands.h"
#include "tests/filedialog/dialog_fixture.h"
#include "text/utf8.h"
#include "tui/controls/button.h"
#include "tui/controls/label.h"
#include "tui/controls/static_text.h"
#include "tui/core/keys.h"
#include "tui/filedialog/file_info_pane.h"
#include "tui/filedialog/file_input_line.h"
#include "tui/filedialog/file_list.h"
#include "tui/filedialog/history.h"
#include "tui/filedialog/scroll_bar.h"

namespace {

// Checks the file selection dialog twice, once as a list of controls and once as drawn text. The
// first test builds the dialog with Make() and walks its children beside ExpectedTable(), pairing
// them by position, so the order of the table is itself under test. The second runs the dialog,
// copies its screen rows from a callback and compares the frame cells. Both use coordinates
// relative to the dialog's top left corner.
enum class K { Name, Label, History, Bar, List, Frame, Button, Pane };

// Bounds are left, top, right and bottom, the last two exclusive: {36, 3, 47, 5} is 11 columns
// wide and 2 rows high. Text stays empty for kinds whose check does not read it.
struct TRow {
    K Kind;
    TRect Bounds;
    std::string Text;  // label, frame or button text
};

// Repeats a whole string, because "─" takes three bytes in UTF-8 and the fill constructor of
// std::string repeats a single char.
std::string Times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::vector<TRow> ExpectedTable() {
    // These 14 rows take the indices 0 to 13. The layout test addresses 0, 3 and 4 directly as
    // name field, bar and list, and uses 1 to tell the first label from the second.
    std::vector<TRow> t = {
        {K::Name, {3, 3, 31, 4}, ""},
        {K::Label, {3, 2, 14, 3}, "Datei~n~ame:"},
        {K::History, {31, 3, 34, 4}, ""},
        {K::Bar, {3, 13, 34, 14}, ""},
        {K::List, {3, 6, 34, 13}, ""},
        {K::Label, {3, 5, 12, 6}, "~D~ateien:"},
        {K::Frame, {2, 2, 3, 3}, "┌"},
        {K::Frame, {15, 2, 35, 3}, Times("─", 19) + "┐"},
        {K::Frame, {2, 3, 3, 4}, "│"},
        {K::Frame, {34, 3, 35, 4}, "│"},
        {K::Frame, {2, 4, 35, 5}, "└" + Times("─", 31) + "┘"},
        {K::Frame, {2, 14, 35, 15}, "└" + Times("─", 31) + "┘"},
        {K::Frame, {2, 5, 3, 6}, "┌"},
        {K::Frame, {13, 5, 38, 6}, Times("─", 21) + "┐"},
    };
    // The sides span the list's rows 6 to 12 and the scroll bar's row 13. The whole left side
    // precedes the right one, and these 16 entries put the first button at index 14 + 16 = 30.
    for (int r = 6; r <= 13; ++r) t.push_back({K::Frame, {2, r, 3, r + 1}, "│"});
    for (int r = 6; r <= 13; ++r) t.push_back({K::Frame, {34, r, 35, r + 1}, "│"});
    t.push_back({K::Button, {36, 3, 47, 5}, "Ö~f~fnen"});
    t.push_back({K::Button, {36, 6, 47, 8}, "~A~bbruch"});
    t.push_back({K::Pane, {1, 16, 47, 18}, ""});
    return t;
}

class IniFileDialogLayout : public DialogFixture {};

TEST_F(IniFileDialogLayout, ControlsInTableOrder) {
    std::unique_ptr<TIniFileDialog> d = Make();
    EXPECT_EQ(d->Title(), "Konfigurationsdatei wählen");
    EXPECT_EQ(d->Size(), (TPoint{49, 19}));
    // Comparing with the mask demands every bit in it; a plain truth test would accept just one.
    EXPECT_EQ(d->Options & ofCentered, ofCentered);
    EXPECT_TRUE(d->Flags & wfClose);

    const auto& kids = d->Children();
    const auto table = ExpectedTable();
    ASSERT_EQ(kids.size(), table.size());
    auto* name = dynamic_cast<TFileInputLine*>(kids[0]);
    auto* bar = dynamic_cast<TScrollBar*>(kids[3]);
    auto* list = dynamic_cast<TFileList*>(kids[4]);
    // Fatal, because the loop below dereferences these three pointers without testing them again.
    ASSERT_TRUE(name && bar && list);
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i + 1));
        const TRow& row = table[i];
        TView* v = kids[i];
        EXPECT_EQ(v->GetBounds(), row.Bounds);
        switch (row.Kind) {
            case K::Name:
                EXPECT_EQ(name->Kind(), TTextKind::Utf8);
                EXPECT_EQ(name->Text(), "*.INI");
                break;
            case K::Label: {
                auto* l = dynamic_cast<TLabel*>(v);
                ASSERT_TRUE(l);
                EXPECT_EQ(l->Text(), row.Text);
                // The cast gives both arms of the conditional the common type TView*.
                EXPECT_EQ(l->Link(), i == 1 ? static_cast<TView*>(name) : list);
                break;
            }
            case K::History: {
                auto* h = dynamic_cast<THistory*>(v);
                ASSERT_TRUE(h);
                EXPECT_EQ(h->Link(), name);
                EXPECT_EQ(h->HistoryId(), 100);
                break;
            }
            case K::Bar:
                EXPECT_TRUE(bar->Horizontal());
                break;
            case K::List:
                EXPECT_EQ(list->NumCols(), 2);
                break;
            case K::Frame: {
                auto* s = dynamic_cast<TStaticText*>(v);
                ASSERT_TRUE(s);
                EXPECT_EQ(s->Text(), row.Text);
                EXPECT_EQ(s->GetStyle(), TStaticText::Style::Frame);
                break;
            }
            case K::Button: {
                auto* b = dynamic_cast<TButton*>(v);
                ASSERT_TRUE(b);
                EXPECT_EQ(b->Title(), row.Text);
                EXPECT_EQ(b->Command(), i == 30 ? uint16_t{cmFileOpen} : uint16_t{cmCancel});
                EXPECT_EQ(b->IsDefault(), i == 30);
                break;
            }
            case K::Pane:
                EXPECT_TRUE(dynamic_cast<TFileInfoPane*>(v));
                break;
        }
        // Only the name field, the list and the two buttons take the focus.
        const bool focusable = row.Kind == K::Name || row.Kind == K::List || row.Kind == K::Button;
        EXPECT_EQ((v->Options & ofSelectable) != 0, focusable);
    }
    EXPECT_EQ(d->Current(), name);
    EXPECT_EQ(d->Directory(), tree_.Root());
    EXPECT_EQ(d->Wildcard(), "*.INI");
}

TEST_F(IniFileDialogLayout, DrawnBoxesAroundNameFieldAndList) {
    std::string name = "*.INI";
    std::vector<std::string> rows;
    TPoint origin;
    // The callback fills origin and rows by reference while Run() has the dialog open, and its Esc
    // key then ends the dialog with cmCancel. The size check after Run() must pass before rows is
    // indexed.
    Then([&] {
        origin = At(0, 0);
        for (int y = 0; y < 19; ++y) rows.push_back(term_.Text(At(0, y).X, At(0, y).Y, 49));
        term_.PushKey(kbEsc);
    });
    EXPECT_EQ(Run(name), cmCancel);
    ASSERT_EQ(rows.size(), 19u);
    // The dialog is centred on the 80 x 23 desktop.
    EXPECT_EQ(origin, (TPoint{15, 3}));
    // Cuts the half-open column range [from, to) out of a row, taking one code point as one cell.
    auto cols = [](const std::string& row, int from, int to) {
        std::string out;
        // Rows are UTF-8; count code points.
        int i = 0;
        for (size_t p = 0; p < row.size();) {
            const size_t n = Utf8SequenceLength(row, p);
            if (i >= from && i < to)
                out += row.substr(p, n);
            p += n;
            ++i;
        }
        return out;
    };
    // The range holds 33 cells: corner, blank, 10 for the label, blank, 19 for the line and
    // corner. The label's tildes are not drawn.
    EXPECT_EQ(cols(rows[2], 2, 35), "┌ Dateiname: " + Times("─", 19) + "┐");
    EXPECT_EQ(cols(rows[3], 2, 3), "│");
    EXPECT_EQ(cols(rows[3], 34, 35), "│");
    EXPECT_EQ(cols(rows[4], 2, 35), "└" + Times("─", 31) + "┘");
    EXPECT_EQ(cols(rows[5], 2, 35), "┌ Dateien: " + Times("─", 21) + "┐");
    for (int r = 6; r <= 13; ++r) {
        EXPECT_EQ(cols(rows[r], 2, 3), "│");
        EXPECT_EQ(cols(rows[r], 34, 35), "│");
    }
    EXPECT_EQ(cols(rows[14], 2, 35), "└" + Times("─", 31) + "┘");
    EXPECT_NE(cols(rows[3], 36, 47).find("Öffnen"), std::string::npos);
    EXPECT_NE(cols(rows[6], 36, 47).find("Abbruch"), std::string::npos);
}

}  // namespace
