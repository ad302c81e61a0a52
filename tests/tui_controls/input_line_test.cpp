// SPDX-License-Identifier: MIT
#include "tui/controls/input_line.h"

#include "fixture.h"
#include "text/cp437.h"
#include "tui/controls/button.h"
#include "tui/core/colors.h"

namespace {

// Checks what an input line stores, shows and refuses, for code page 437 text and for UTF-8.
// Line() puts a line of a given maximum length into the dialog and keeps a pointer to it, and
// Typed() turns a string into key events for Run(). Tests compare the stored bytes from Text()
// with the characters on the terminal, since the two differ for letters beyond ASCII. Length limit
// and cursor position count characters, not bytes. The last two tests cover how raw bytes are
// displayed and where pasted text goes.
class InputLineTest : public ControlsTest {
  protected:
    // Ten cells wide: eight characters show, in cells 1 to 8.
    TInputLine* Line(size_t maxChars, TTextKind kind = TTextKind::Cp437) {
        line_ = Add(std::make_unique<TInputLine>(TRect(3, 2, 13, 3), maxChars, kind));
        return line_;
    }
    // Gives one event per code point, so a letter that takes several bytes in UTF-8 is still a
    // single key press.
    std::vector<TEvent> Typed(std::u32string_view text) {
        std::vector<TEvent> events;
        for (char32_t ch : text) events.push_back(Char(ch));
        return events;
    }
    TInputLine* line_ = nullptr;
};

TEST_F(InputLineTest, DrawsTextArrowsAndCursor) {
    Line(20);
    line_->SetText("abcdefghijkl");
    line_->Focus();
    // Takes off the selection that comes with the focus, so that the colour checks below see the
    // normal attribute.
    line_->SelectAll(false);
    // With 12 characters and the cursor at 12, the line scrolls by 12 - 8 = 4: "e" comes first,
    // and the cursor lands on cell 4 + (12 - 4) = 12.
    Run({Key(kbEnd)});
    // Scrolled to the end: an arrow at the left, the cursor past the text.
    EXPECT_EQ(Text(3, 2, 10), "◄efghijkl ");
    EXPECT_EQ(Cell(3, 2).Attr, Colors::InputArrows);
    EXPECT_EQ(Cell(4, 2).Attr, Colors::InputNormal);
    EXPECT_EQ(Cell(12, 2).Attr, Colors::InputNormal);
    EXPECT_EQ(term_.CursorPos(), Screen(12, 2));
    EXPECT_EQ(term_.CursorShape(), TCursorShape::Underline);

    Run({Key(kbHome)});
    EXPECT_EQ(Text(3, 2, 10), " abcdefgh►");
    EXPECT_EQ(Cell(12, 2).Attr, Colors::InputArrows);
    EXPECT_EQ(term_.CursorPos(), Screen(4, 2));

    // Ins switches to overwriting, which the cursor shows by changing from underline to block.
    Run({Key(kbIns)});
    EXPECT_EQ(term_.CursorShape(), TCursorShape::Block);
}

TEST_F(InputLineTest, FocusSelectsAllAndTypingReplacesIt) {
    Line(20);
    // Gives the focus a second place to go, so that it can leave the line and come back.
    Add(std::make_unique<TButton>(TRect(3, 5, 13, 7), "~O~K", cmOK, bfDefault));
    line_->SetText("alt");
    dialog_->SelectNext(true);  // Tab away to the button ...
    dialog_->SelectNext(true);  // ... and back
    Draw();
    EXPECT_TRUE(line_->HasSelection());
    EXPECT_EQ(Cell(4, 2).Attr, Colors::InputSelected);
    EXPECT_EQ(Cell(6, 2).Attr, Colors::InputSelected);
    EXPECT_EQ(Cell(7, 2).Attr, Colors::InputNormal);
    // The "n" replaces the selected "alt"; the selection is gone by then, so "e" and "u" are added
    // after it.
    Run(Typed(U"neu"));
    EXPECT_EQ(line_->Text(), "neu");
}

TEST_F(InputLineTest, EditingKeys) {
    struct Case {
        const char* What;
        size_t MaxChars;
        std::string Start;
        std::vector<TEvent> Keys;
        std::string Text;
        size_t Cursor;
    };
    // Cases start with the whole text selected, and Home or End drops the selection before the
    // edit. Without such a key the first edit hits the selection, so Backspace empties "abc", and
    // "x" fits into a full line because the four old letters go first. In "Left and Backspace" the
    // cursor goes from 3 to 2, then "b" is removed and it ends at 1.
    const std::vector<Case> cases = {
        {"Home, then insert", 10, "abc", {Key(kbHome), Char('x')}, "xabc", 1},
        {"Left and Backspace", 10, "abc", {Key(kbEnd), Key(kbLeft), Key(kbBack)}, "ac", 1},
        {"Del at the start", 10, "abc", {Key(kbHome), Key(kbDel)}, "bc", 0},
        {"Backspace removes the selection", 10, "abc", {Key(kbBack)}, "", 0},
        {"Del at the end does nothing", 10, "abc", {Key(kbEnd), Key(kbDel)}, "abc", 3},
        {"Backspace at the start does nothing", 10, "abc", {Key(kbHome), Key(kbBack)}, "abc", 0},
        {"Right stops at the end",
         10,
         "ab",
         {Key(kbHome), Key(kbRight), Key(kbRight), Key(kbRight), Char('c')},
         "abc",
         3},
        {"Ins overwrites", 10, "abc", {Key(kbHome), Key(kbIns), Char('x'), Char('y')}, "xyc", 2},
        {"overwriting past the end appends",
         4,
         "ab",
         {Key(kbEnd), Key(kbIns), Char('c'), Char('d'), Char('e')},
         "abcd",
         4},
        {"the maximum length holds",
         4,
         "ab",
         {Key(kbEnd), Char('c'), Char('d'), Char('e')},
         "abcd",
         4},
        {"overwrite works on a full line",
         4,
         "abcd",
         {Key(kbHome), Key(kbIns), Char('x')},
         "xbcd",
         1},
        {"a full line's selection is replaced", 4, "abcd", {Char('x')}, "x", 1},
        {"a blank is a character", 10, "a", {Key(kbEnd), Char(' '), Char('b')}, "a b", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Line(c.MaxChars);
        line_->SetText(c.Start);
        // Has to follow SetText(), as it selects the text that is there at that moment.
        line_->SelectAll(true);  // as the focus arriving by Tab leaves it
        Run(c.Keys);
        EXPECT_EQ(line_->Text(), c.Text);
        EXPECT_EQ(line_->CursorPos(), c.Cursor);
        dialog_->Destroy(line_);
    }
}

TEST_F(InputLineTest, Cp437LineRefusesWhatCodePage437CannotHold) {
    Line(10);
    line_->Focus();
    Run(Typed(U"ä€ßЖé"));
    // One byte per letter: 0x84 is ä, 0xE1 is ß and 0x82 is é. The euro sign and Ж have no place
    // in the code page and are dropped without ending the input.
    EXPECT_EQ(line_->Text(), "\x84\xE1\x82");
    EXPECT_EQ(Text(3, 2, 5), " äßé ");
}

TEST_F(InputLineTest, RefusedCharactersDoNotReachTheButtons) {
    Line(2);
    Add(std::make_unique<TButton>(TRect(3, 5, 13, 7), "~O~K", cmOK, bfDefault));
    line_->SetText("ab");
    line_->Focus();
    // A full line and a letter CP437 lacks: both swallowed, OK stays unpressed.
    EXPECT_EQ(RunModal({Key(kbEnd), Char('o'), Char(U'Ж'), Key(kbEsc)}), cmCancel);
    EXPECT_EQ(line_->Text(), "ab");
}

TEST_F(InputLineTest, Utf8LineHoldsCodePoints) {
    Line(4, TTextKind::Utf8);
    line_->Focus();
    Run(Typed(U"Жü/文x"));
    // The limit of 4 counts code points: these four take 2 + 2 + 1 + 3 = 8 bytes, and the "x" is
    // the fifth character.
    EXPECT_EQ(line_->Text(), "Жü/文");
    // A wide character cannot show in one cell; it shows as a replacement.
    EXPECT_EQ(Text(3, 2, 6), " Жü/\uFFFD ");
    // Backspace removes the wide character, Left steps in front of the slash, and the second
    // Backspace removes the whole ü, both of its bytes. The cursor is then at 1, although Ж takes
    // two bytes.
    Run({Key(kbBack), Key(kbLeft), Key(kbBack)});
    EXPECT_EQ(line_->Text(), "Ж/");
    EXPECT_EQ(line_->CursorPos(), 1u);
    Run({Char(0x1B), Char(0x85)});  // control characters are not typed in
    EXPECT_EQ(line_->Text(), "Ж/");
}

TEST_F(InputLineTest, ClickPlacesTheCursor) {
    Line(20);
    line_->SetText("abcdef");
    // Text starts at cell 4, so cell 7 is position 3, in front of the "d".
    Run({Down(Screen(7, 2)), Up(Screen(7, 2)), Char('x')});
    EXPECT_EQ(line_->Text(), "abcxdef");
    // Cell 12 would be position 8, but the text has seven characters by now, so the cursor stops
    // at its end.
    Run({Down(Screen(12, 2)), Up(Screen(12, 2)), Char('y')});
    EXPECT_EQ(line_->Text(), "abcxdefy");
}

TEST_F(InputLineTest, DataIsCutToTheMaximumAndWrittenBack) {
    std::string field = "abcdefgh";
    Line(4)->Bind(field);
    EXPECT_TRUE(line_->CarriesData());
    // Loading cuts the text in the view to four characters. The variable changes when GetData()
    // writes back, after which the part that was cut off is lost.
    dialog_->SetData();
    EXPECT_EQ(line_->Text(), "abcd");
    line_->Focus();
    Run({Key(kbEnd), Key(kbBack), Char('x')});
    dialog_->GetData();
    EXPECT_EQ(field, "abcx");

    std::string stored;
    auto* path = Add(std::make_unique<TInputLine>(TRect(3, 4, 13, 5), 3, TTextKind::Utf8));
    // Binds a getter and a setter instead of a variable. The cut to three falls between
    // characters: "äöü" keeps six of the eight bytes.
    path->Bind([] { return std::string("äöüß"); }, [&](const std::string& s) { stored = s; });
    dialog_->SetData();
    dialog_->GetData();
    EXPECT_EQ(stored, "äöü");
}

TEST(InputLineBytes, EveryByteShowsAsAGlyph) {
    // Wide enough for 256 characters on one row without scrolling, so byte b is at column 2 + b in
    // both lines.
    THeadlessTerminal term(300, 6);
    TTestProgram program(term);
    auto* dialog = program.InsertWindow(std::make_unique<TDialog>(TRect(0, 0, 280, 5), "Bytes"));
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    auto* cp437 =
        dialog->Insert(std::make_unique<TInputLine>(TRect(1, 1, 270, 2), 256, TTextKind::Cp437));
    auto* utf8 =
        dialog->Insert(std::make_unique<TInputLine>(TRect(1, 2, 270, 3), 256, TTextKind::Utf8));
    cp437->SetText(all);
    // In rising order these bytes form no valid UTF-8 sequence from 0x80 on, as a lead byte is
    // followed by another lead byte or a larger value and not by a continuation. The line has to
    // show something printable for them all the same.
    utf8->SetText(all);
    cp437->SelectAll(false);
    program.Redraw();
    ASSERT_EQ(cp437->Text(), all);
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(term.CellAt(2 + b, 2).Ch, Cp437ToUnicode(static_cast<uint8_t>(b)));
        for (int row : {2, 3}) {
            // The range checks cover the control characters below 0x20 and from 0x7F to 0x9F,
            // which must not reach a terminal cell.
            const char32_t ch = term.CellAt(2 + b, row).Ch;
            EXPECT_FALSE(ch < 0x20 || (ch >= 0x7F && ch <= 0x9F)) << "row " << row;
        }
    }
}

}  // namespace

// Pasted text goes into the focused input line and nowhere else: its letters
// are no hot keys, and with a button focused a paste does nothing.
namespace {
TEST_F(InputLineTest, PasteIsTextForTheFocusedLineOnly) {
    Line(20);
    TButton* ok = Add(std::make_unique<TButton>(TRect(3, 5, 13, 7), "~O~K", cmOK, bfDefault));
    line_->SetText("alt");
    line_->Focus();
    // End drops any selection first, so the pasted letters are added after "alt" instead of
    // replacing it. The "o" would press OK if a paste counted as a hot key.
    EXPECT_EQ(RunModal({Key(kbEnd), TEvent::Paste(U'o'), TEvent::Paste(U'k'), TEvent::Paste(U'ä'),
                        Key(kbEsc)}),
              cmCancel);
    EXPECT_EQ(line_->Text(), "altok\x84");  // in code page 437

    // Typed with a button focused, a plain "o" would press OK. As a paste it does nothing, so the
    // dialog runs on until Esc, and the line, now without the focus, keeps its text.
    ok->Focus();
    EXPECT_EQ(RunModal({TEvent::Paste(U'o'), TEvent::Paste(U'k'), Key(kbEsc)}), cmCancel);
    EXPECT_EQ(line_->Text(), "altok\x84");
}
}  // namespace
