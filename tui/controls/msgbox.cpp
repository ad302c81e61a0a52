// SPDX-License-Identifier: MIT
#include "tui/controls/msgbox.h"
#include "text/display.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "text/utf8.h"
#include "tui/controls/button.h"
#include "tui/controls/static_text.h"
#include "tui/core/commands.h"
#include "tui/core/desktop.h"
#include "tui/core/dialog.h"
#include "tui/core/program.h"

namespace {
// Builds message boxes, runs them modally and computes how much text fits into them. MessageBox
// picks a size by counting wrapped rows with MessageTextRows, then RunBox assembles the dialog and
// returns the command that ended it. MessageBoxRect skips the sizing and uses the caller's
// rectangle. The text margins here must match the rectangle RunBox gives the text, and the row
// count must follow the same breaking rules as TStaticText, or text would be cut off.
constexpr int kButtonWidth = 10;
constexpr int kButtonGap = 2;
constexpr int kDefaultWidth = 40;
constexpr int kDefaultHeight = 9;
constexpr int kWideWidth = 64;
// Text area: three cells left, two right; two rows above, three below.
constexpr int kTextMarginX = 5;
constexpr int kTextMarginY = 5;

// Only the low byte selects the title, so button flags do not disturb it: mfError | mfOKButton is
// 0x0401 and still gives 0x0001.
std::string TitleOf(uint16_t options) {
    switch (options & 0x00FF) {
        case mfError:
            return "Fehler";
        case mfInformation:
            return "Information";
        case mfConfirmation:
            return "Bestätigung";
        default:
            return "Warnung";
    }
}

uint16_t RunBox(TProgram& program, const TRect& bounds, std::string_view text, uint16_t options,
                bool centred) {
    auto box = std::make_unique<TDialog>(bounds, TitleOf(options));
    if (centred)
        box->Options |= ofCentered;
    const int w = bounds.Width();
    const int h = bounds.Height();
    box->Insert(std::make_unique<TStaticText>(TRect(3, 2, w - 2, h - 3), std::string(text)));

    struct TChoice {
        uint16_t Flag;
        const char* Title;
        uint16_t Command;
    };
    // The order here is the order of the buttons from left to right, whatever the flags. The table
    // is static, so pointers into it stay valid.
    static constexpr TChoice kChoices[] = {{mfYesButton, "~J~a", cmYes},
                                           {mfNoButton, "~N~ein", cmNo},
                                           {mfOKButton, "O~K~", cmOK},
                                           {mfCancelButton, "Abbrechen", cmCancel}};
    std::vector<const TChoice*> chosen;
    for (const TChoice& c : kChoices)
        if ((options & c.Flag) != 0)
            chosen.push_back(&c);
    const int n = static_cast<int>(chosen.size());
    // The first button answers Enter unless mfDefaultNo is set and a "Nein" button is present.
    int fallback = 0;
    if ((options & mfDefaultNo) != 0)
        for (int i = 0; i < n; ++i)
            if (chosen[i]->Flag == mfNoButton)
                fallback = i;
    // Centres the row of buttons: three take 3 * 10 + 2 * 2 = 34 cells, so in a box 40 wide they
    // start at 3, 15 and 27.
    int x = (w - (n * kButtonWidth + (n - 1) * kButtonGap)) / 2;
    TView* focused = nullptr;
    for (int i = 0; i < n; ++i) {
        TView* button = box->Insert(
            std::make_unique<TButton>(TRect(x, h - 3, x + kButtonWidth, h - 1), chosen[i]->Title,
                                      chosen[i]->Command, i == fallback ? bfDefault : bfNormal));
        if (i == fallback)
            focused = button;
        x += kButtonWidth + kButtonGap;
    }
    if (focused != nullptr)
        box->SetCurrent(focused);
    else if (TView* first = box->FirstSelectable())
        box->SetCurrent(first);

    // The dialog is given away here; the button pointers must not be used afterwards.
    return program.ExecDialog(std::move(box)).Command;
}
}  // namespace

// Counts rows without building them. "aaa bbb ccc" at width 5 breaks at the blanks 3 and 7 and
// gives 3 rows; an empty text still takes one.
int MessageTextRows(std::string_view text, int width) {
    if (width <= 0)
        return 0;
    int rows = 0;
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find('\n', start);
        const std::u32string line = DecodeForDisplay(
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        size_t pos = 0;
        ++rows;
        while (line.size() - pos > static_cast<size_t>(width)) {
            size_t end = pos + width;
            if (line[end] != U' ') {
                // Only a blank after pos will do. An earlier one would move pos back to the
                // previous break and the loop would not end.
                const size_t blank = line.rfind(U' ', end - 1);
                if (blank != std::u32string::npos && blank > pos)
                    end = blank;
            }
            pos = end;
            while (pos < line.size() && line[pos] == U' ') ++pos;
            // Blanks left over at the end of a line do not open another row.
            if (pos < line.size())
                ++rows;
        }
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    return rows;
}

// Mirrors the limits in MessageBox and must change with them: a desktop of 80 x 25 gives a box 64
// wide and a text area of 59 x 20.
TPoint MessageTextRoom(TPoint desktop) {
    const int width = desktop.X > kDefaultWidth ? std::min(kWideWidth, desktop.X) : kDefaultWidth;
    return {width - kTextMarginX, std::max(kDefaultHeight, desktop.Y) - kTextMarginY};
}

uint16_t MessageBoxRect(TProgram& program, const TRect& bounds, std::string_view text,
                        uint16_t options) {
    return RunBox(program, bounds, text, options, false);
}

uint16_t MessageBox(TProgram& program, std::string_view text, uint16_t options) {
    const TPoint room = program.Desktop() != nullptr ? program.Desktop()->Size() : program.Size();
    int w = kDefaultWidth;
    int textRows = MessageTextRows(text, w - kTextMarginX);
    // The small box holds 4 rows of 35 cells. A longer text gets the wide box, where the rows must
    // be counted anew because fewer are needed.
    if (textRows > kDefaultHeight - kTextMarginY && room.X > kDefaultWidth) {
        w = std::min(kWideWidth, room.X);
        textRows = MessageTextRows(text, w - kTextMarginX);
    }
    // Never taller than the desktop, so the buttons stay in sight; the text
    // is then cut at the bottom.
    const int h = std::min(std::max(kDefaultHeight, textRows + kTextMarginY),
                           std::max(kDefaultHeight, room.Y));
    // The rectangle carries only the size; centring supplies the position.
    return RunBox(program, TRect(0, 0, w, h), text, options, true);
}
