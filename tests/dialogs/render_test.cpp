// SPDX-License-Identifier: MIT
// The dialogs as they appear on the screen: frame texts in the highlighted
// label colour wherever no later control covers them, static texts in the
// normal colour, the rows where boxes, labels and columns meet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/config_files_report.h"
#include "dialogs/file_paths.h"
#include "dialogs/hardware_report.h"
#include "dialogs/misc_report.h"
#include "dialogs/openers.h"
#include "dialogs/port_diagnosis.h"
#include "dialogs/report_menu.h"
#include "tests/dialogs/all_dialogs.h"
#include "tests/dialogs/dialog_harness.h"
#include "text/utf8.h"
#include "tui/controls/static_text.h"
#include "tui/core/colors.h"
#include "tui/core/keys.h"

namespace {

using TRunner = std::function<void(TProgram&, TRunState&)>;

// Turns a definition function into a runner. The function pointer is captured by value, so the
// runner may outlive this call, and def is called only when the dialog is run.
TRunner Standard(const TOptionDialogDef& (*def)()) {
    return [def](TProgram& app, TRunState& state) { RunStandardOpener(app, def(), state); };
}

void FilePaths(TProgram& app, TRunState& state) {
    RunFilePathsDialog(app, state);
}

// Whether a control inserted after index k covers the cell.
bool CoveredLater(const TGroup& d, size_t k, TPoint cell) {
    // Controls later in the child list lie in front of earlier ones. Starting at k + 1 keeps a
    // control from counting as its own cover. The whole bounds rectangle counts, even where the
    // later control leaves cells blank.
    for (size_t j = k + 1; j < d.Children().size(); ++j)
        if (d.Children()[j]->GetBounds().Contains(cell))
            return true;
    return false;
}

// Splits a text into one string for each code point, so that an index into the result is a column
// on the screen. "Menü" has five bytes but gives four entries. This holds for texts whose
// characters take one cell each, with no combining marks.
std::vector<std::string> Cells(const std::string& utf8) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < utf8.size()) {
        // The loop moves on by n alone, so it ends only if the sequence length is at least 1 for
        // any byte.
        const size_t n = Utf8SequenceLength(utf8, i);
        out.push_back(utf8.substr(i, n));
        i += n;
    }
    return out;
}

// Compares each static text of the front dialog with the painted cells. It must run inside a step,
// while the dialog is open. Positions are in the dialog's own coordinates, as the bounds of its
// children are.
void CheckStaticTexts(TDialogHarness& h) {
    const TDialog& d = *h.Front();
    for (size_t k = 0; k < d.Children().size(); ++k) {
        // Gives null for every control that is not a static text, and those are skipped. The index
        // k still counts them, because CoveredLater needs the position among all children.
        auto* s = dynamic_cast<const TStaticText*>(d.Children()[k]);
        if (s == nullptr)
            continue;
        const TRect b = s->GetBounds();
        const std::vector<std::string> cells = Cells(s->Text());
        const TAttr want = s->GetStyle() == TStaticText::Style::Frame ? Colors::LabelHighlight
                                                                      : Colors::StaticText;
        // Walks the cells of the text, not the width of the bounds, and stays on the first row.
        // Blank cells behind the text are therefore not checked here.
        for (size_t i = 0; i < cells.size(); ++i) {
            const TPoint cell{b.A.X + static_cast<int>(i), b.A.Y};
            if (CoveredLater(d, k, cell))
                continue;
            // An expectation that does not stop the test, so one run reports every wrong cell with
            // the child's index and its column.
            EXPECT_EQ(h.TextAt(cell.X, cell.Y, 1), cells[i]) << "#" << k << " at " << cell.X;
            EXPECT_EQ(h.AttrAt(cell.X, cell.Y), want) << "#" << k << " at " << cell.X;
        }
    }
}

// All cases within one test share this harness and its run state. Whatever one dialog leaves in
// the state is there for the next, which is why the steps leave each dialog with Esc.
class DialogScreen : public ::testing::Test {
  protected:
    TDialogHarness h_;
};

}  // namespace

// Every dialog; its focus at the start and its Tab order are in its golden
// text (golden_test.cpp).
TEST_F(DialogScreen, FrameAndStaticTextsShowInTheirColours) {
    for (const TDialogView& d : AllDialogs()) {
        SCOPED_TRACE(d.Title);
        h_.Then([&] {
            ASSERT_NE(h_.Front(), nullptr);
            EXPECT_EQ(h_.Front()->Title(), d.Title);
            CheckStaticTexts(h_);
            h_.Term.PushKey(kbEsc);
        });
        h_.App.ExecDialog(d.Make(h_.State));
        EXPECT_TRUE(h_.AllStepsRan());
    }
}

TEST_F(DialogScreen, RowsWhereBoxesLabelsAndColumnsMeet) {
    // A run of cells on one row of a dialog. X and Y are where it starts, and the length of Text
    // decides how many cells are read.
    struct TRowCase {
        const char* Name;
        TRunner Run;
        int X, Y;
        std::string Text;
    };
    // The line character takes several bytes in UTF-8, so the string constructor that repeats a
    // single char cannot build this.
    auto dashes = [](int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += "─";
        return out;
    };
    // The border, "Datei 1" and 26 blanks fill 34 cells from column 2, which puts the middle
    // border at column 36, right under the "┬" that follows the corner and 33 dashes.
    const std::string blanks26(26, ' ');
    const TRunner hardware = RunHardwareReport;
    const TRunner ports = RunPortDiagnosis;
    const TRunner misc = RunMiscReport;
    const TRunner files = Standard(ConfigFilesReportDef);
    const std::vector<TRowCase> rows = {
        // The Eingabegeräte top line is two cells wider than its text; the
        // Netzwerk box's side piece covers the first of them.
        {"Hardwaremenü", hardware, 2, 16, "┌─ Eingabegeräte " + dashes(4) + "┐│"},
        {"Hardwaremenü", hardware, 2, 1,
         "┌─ Mainboard " + dashes(8) + "┐┌─ BIOS " + dashes(15) + "┐┌─ CMOS " + dashes(15) + "┐"},
        {"Schnittstellen-Diagnose", ports, 2, 1, "┌─ Seriell " + dashes(28) + "┐"},
        {"Schnittstellen-Diagnose", ports, 2, 14, "├─ LPT-Benutzerdefiniert " + dashes(14) + "┤"},
        {"Sonstiges", misc, 2, 5, "├─ Angepasst " + dashes(8) + "┤"},
        {"Sonstiges", misc, 2, 8, "│mit je 4 Hex-Stellen│"},
        // The top line leaves the 70th cell of its bounds blank; the bottom
        // line lies in front of the borders of row 12; the left borders lie
        // in front of the labels' first cells.
        {"Dateipfade", FilePaths, 2, 1, "┌" + dashes(33) + "┬" + dashes(33) + "┐ "},
        {"Dateipfade", FilePaths, 2, 12, "└" + dashes(33) + "┴" + dashes(33) + "┘"},
        {"Dateipfade", FilePaths, 2, 2, "│Datei 1" + blanks26 + "│ Datei 6"},
        // Second columns start 18 cells right of the cluster: the mark's
        // five cells, then the item.
        {"Konfigurationsdateien", files, 26, 2, "CONFIG.PTS"},
        {"Konfigurationsdateien", files, 26, 8, "SYSTEM.INI"},
        {"Konfigurationsdateien", files, 26, 11, "Datei 6"},
        {"Konfigurationsdateien", files, 26, 15, "Datei 10"},
        {"Konfigurationsdateien", files, 2, 10, "┌─ Zusätzliche Dateien " + dashes(14) + "┐"},
    };
    for (const TRowCase& r : rows) {
        SCOPED_TRACE(std::string(r.Name) + " row " + std::to_string(r.Y));
        // Counts cells, not bytes, as the box characters have several bytes each. The top row of
        // Hardwaremenü gives 22 + 24 + 24 = 70.
        const int width = static_cast<int>(Cells(r.Text).size());
        h_.Then([&] {
            EXPECT_EQ(h_.TextAt(r.X, r.Y, width), r.Text);
            h_.Term.PushKey(kbEsc);
        });
        r.Run(h_.App, h_.State);
        EXPECT_TRUE(h_.AllStepsRan());
    }
}

// Off the 80 x 25 screen: on 80 x 24 "Menüauswahl" (23 rows) stands at the
// top of the desktop, loses only its bottom frame row to the status line and
// every control stays visible and reachable with Tab; on a larger screen the
// dialogs stand in the middle of the desktop.
TEST(DialogScreenSize, DialogsAreCentredAndStayReachable) {
    struct TSizeCase {
        const char* Name;
        TRunner Run;
        int Width, Height;
        TPoint Origin;  // of the dialog on the screen
    };
    // With 40 more columns an origin moves right by 20, as from 24 to 44. For the 23 rows of
    // "Menüauswahl" on 40 lines, the desktop has 38 rows between menu bar and status line, so the
    // dialog starts at 1 + (38 - 23) / 2 = 8.
    const std::vector<TSizeCase> cases = {
        {"Menüauswahl", RunReportSelection, 80, 25, {24, 1}},
        {"Menüauswahl", RunReportSelection, 80, 24, {24, 1}},
        {"Menüauswahl", RunReportSelection, 120, 40, {44, 8}},
        {"Hardwaremenü", RunHardwareReport, 80, 24, {3, 1}},
        {"Hardwaremenü", RunHardwareReport, 120, 40, {23, 9}},
        {"Dateipfade", FilePaths, 120, 40, {23, 12}},
    };
    for (const TSizeCase& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " on " + std::to_string(c.Width) + "x" +
                     std::to_string(c.Height));
        // The screen size is given at construction, so every case gets a harness of its own.
        TDialogHarness h(c.Width, c.Height);
        h.Then([&] {
            ASSERT_NE(h.Front(), nullptr);
            EXPECT_EQ(h.Front()->Title(), c.Name);
            EXPECT_EQ(h.Front()->MakeGlobal({0, 0}), c.Origin);
            // The status line takes the last row. On 80 x 24 that is row 23, where the bottom
            // frame of a 23-row dialog starting at row 1 falls.
            const int statusRow = c.Height - 1;
            for (const TView* v : h.Front()->Children()) {
                const TRect b = v->GetBounds();
                // Only controls that can take the focus must stay clear of the status line. Frames
                // and labels are not checked.
                if ((v->Options & ofSelectable) == 0)
                    continue;
                // The lower bound is exclusive, so B.Y - 1 is the control's last row, and it has
                // to lie above the status line.
                EXPECT_LT(h.Front()->MakeGlobal({b.A.X, b.B.Y - 1}).Y, statusRow)
                    << Describe(*h.Front(), v);
            }
            h.Term.PushKey(kbEsc);
        });
        c.Run(h.App, h.State);
        EXPECT_TRUE(h.AllStepsRan());
    }
}
