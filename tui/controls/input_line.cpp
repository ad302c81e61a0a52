// SPDX-License-Identifier: MIT
#include "tui/controls/input_line.h"
#include "text/display.h"

#include <algorithm>

#include "text/cp437.h"
#include "text/utf8.h"
#include "tui/core/colors.h"
#include "tui/core/keys.h"

namespace {
constexpr char32_t kArrowLeft = U'\u25C4';
constexpr char32_t kArrowRight = U'\u25BA';

// What a path may hold: any character but the controls (C0, DEL, C1), the
// surrogates and what lies beyond Unicode.
bool AcceptableInPath(char32_t ch) {
    if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F))
        return false;
    if (ch >= 0xD800 && ch <= 0xDFFF)
        return false;
    return ch <= 0x10FFFF;
}
}  // namespace

TInputLine::TInputLine(const TRect& bounds, size_t maxChars, TTextKind kind)
    : TView(bounds), maxChars_(maxChars), kind_(kind) {
    Options |= ofSelectable | ofFirstClick;
    ShowCursor();
    // Puts the cursor of the still empty text in cell 1, as cell 0 is kept for the left arrow.
    AdjustView();
}

// Positions are counted in characters while text_ holds bytes; this is the bridge between them.
// The UTF-8 bytes 61 C3 A9 62 give 0, 1, 3, 4, which means three characters. The list is rebuilt
// on each call, so one taken before an edit must not be used after it.
std::vector<size_t> TInputLine::Offsets() const {
    std::vector<size_t> offsets;
    offsets.reserve(text_.size() + 1);
    size_t i = 0;
    while (i < text_.size()) {
        offsets.push_back(i);
        size_t len = kind_ == TTextKind::Utf8 ? Utf8SequenceLength(text_, i) : 1;
        // A length of zero or one that runs past the end counts as a single byte, so the loop
        // moves on and broken text can still be edited.
        if (len == 0 || len > text_.size() - i)
            len = 1;
        i += len;
    }
    // With the end as an extra entry, character i spans offsets[i] to offsets[i + 1], even for the
    // last one.
    offsets.push_back(text_.size());
    return offsets;
}

// The character must not be empty, since the Cp437 branch reads its first byte. Each character
// fills one cell, so just the first decoded code point is used.
char32_t TInputLine::Glyph(std::string_view character) const {
    if (kind_ == TTextKind::Cp437)
        return Cp437ToUnicode(static_cast<uint8_t>(character[0]));
    const std::u32string decoded = DecodeForDisplay(character);
    return decoded.empty() ? U'\uFFFD' : decoded[0];
}

void TInputLine::SetText(std::string text) {
    text_ = std::move(text);
    const std::vector<size_t> offsets = Offsets();
    if (offsets.size() - 1 > maxChars_)
        text_.resize(offsets[maxChars_]);
    curPos_ = CharCount();
    selStart_ = selEnd_ = 0;
    firstPos_ = 0;
    AdjustView();
    DrawView();
}

void TInputLine::SelectAll(bool enable) {
    selStart_ = 0;
    // Selecting puts the cursor at the end, so AdjustView may scroll a long text to its tail.
    // Deselecting returns both to the start.
    curPos_ = selEnd_ = enable ? CharCount() : 0;
    firstPos_ = 0;
    AdjustView();
    DrawView();
}

void TInputLine::Bind(std::string& field) {
    // Both functions keep a reference, so the field must outlive this binding.
    get_ = [&field] { return field; };
    set_ = [&field](const std::string& value) { field = value; };
}

void TInputLine::Bind(std::function<std::string()> get,
                      std::function<void(const std::string&)> set) {
    get_ = std::move(get);
    set_ = std::move(set);
}

bool TInputLine::CarriesData() const {
    return static_cast<bool>(get_) || static_cast<bool>(set_);
}

void TInputLine::LoadData() {
    if (get_)
        SetText(get_());
    // Runs without a getter too: the present text is then selected.
    SelectAll(true);
}

void TInputLine::StoreData() {
    if (set_)
        set_(text_);
}

// Call this after each change of the text, the cursor or the width. It brings the cursor back into
// the text, scrolls as little as needed to show it and then places the screen cursor.
void TInputLine::AdjustView() {
    const size_t count = CharCount();
    curPos_ = std::min(curPos_, count);
    // Cells 1 .. width-2 show the text; the cursor may stand one cell past
    // the last one shown.
    const int w = Size().X;
    const size_t shown = w > 2 ? static_cast<size_t>(w - 2) : 1;
    // The smallest scroll position that still shows the cursor. In width 10, eight cells show
    // text; with the cursor at 12 the first character is at least 4, and the cursor stands in cell
    // 9.
    const size_t lowest = curPos_ > shown ? curPos_ - shown : 0;
    firstPos_ = std::clamp(firstPos_, lowest, curPos_);
    // No blank room at the right while text is hidden at the left.
    const size_t tail = count > shown ? count - shown : 0;
    // After deletions the view may be scrolled too far: with 5 characters left and 8 cells, tail
    // is 0 and the text moves back to its start.
    if (firstPos_ > tail)
        firstPos_ = std::max(tail, lowest);
    SetCursor(static_cast<int>(curPos_ - firstPos_) + 1, 0);
}

void TInputLine::Draw(TCanvas& canvas) {
    const int w = Size().X;
    canvas.Fill(GetExtent(), U' ', Colors::InputNormal);
    const std::vector<size_t> offsets = Offsets();
    const size_t count = offsets.size() - 1;
    const bool focused = GetState(sfFocused);
    for (size_t i = firstPos_; i < count; ++i) {
        const int x = 1 + static_cast<int>(i - firstPos_);
        if (x > w - 2)
            break;
        const std::string_view ch =
            std::string_view(text_).substr(offsets[i], offsets[i + 1] - offsets[i]);
        // The selection is half-open, selEnd_ excluded, and is hidden while the line lacks the
        // focus.
        const bool selected = focused && i >= selStart_ && i < selEnd_;
        canvas.Put(x, 0, Glyph(ch), selected ? Colors::InputSelected : Colors::InputNormal);
    }
    if (firstPos_ > 0)
        canvas.Put(0, 0, kArrowLeft, Colors::InputArrows);
    if (w >= 2 && count > firstPos_ + static_cast<size_t>(std::max(w - 2, 0)))
        canvas.Put(w - 1, 0, kArrowRight, Colors::InputArrows);
}

// Returns whether there was a selection, so that Backspace and Del remove a single character only
// when there was none.
bool TInputLine::DeleteSelection() {
    if (selStart_ >= selEnd_)
        return false;
    DeleteChars(selStart_, selEnd_);
    curPos_ = selStart_;
    selStart_ = selEnd_ = 0;
    return true;
}

// Leaves the cursor to the caller. The limits turn Del at the end of the text into a no-op, as
// from and to both become count.
void TInputLine::DeleteChars(size_t from, size_t to) {
    const std::vector<size_t> offsets = Offsets();
    const size_t count = offsets.size() - 1;
    from = std::min(from, count);
    to = std::min(to, count);
    if (from >= to)
        return;
    text_.erase(offsets[from], offsets[to] - offsets[from]);
}

void TInputLine::InsertChar(char32_t ch) {
    std::string encoded;
    if (kind_ == TTextKind::Cp437) {
        const std::optional<uint8_t> byte = UnicodeToCp437(ch);
        if (!byte)
            return;
        encoded.push_back(static_cast<char>(*byte));
    } else {
        if (!AcceptableInPath(ch))
            return;
        AppendUtf8(encoded, ch);
    }
    const bool overwrite = GetState(sfCursorIns);
    // Remembered now, because DeleteSelection clears the selection and the overwrite step below
    // depends on it.
    const bool hadSelection = selStart_ < selEnd_;
    // Refuses a full line before anything is deleted, so a refused character leaves the text
    // alone. A selection, or a character to overwrite, makes room for the new one.
    if (!hadSelection && !(overwrite && curPos_ < CharCount()) && CharCount() >= maxChars_)
        return;
    DeleteSelection();
    // In overwrite mode a selection is replaced as a whole and the character after it survives.
    if (overwrite && !hadSelection && curPos_ < CharCount())
        DeleteChars(curPos_, curPos_ + 1);
    if (CharCount() >= maxChars_)
        return;
    // Taken after the deletions, which shift the byte offsets.
    const std::vector<size_t> offsets = Offsets();
    text_.insert(offsets[curPos_], encoded);
    ++curPos_;
}

void TInputLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evMouseDown && MouseInView(event.Mouse.Where)) {
        if (event.Mouse.DoubleClick) {
            SelectAll(true);
        } else {
            const int x = MakeLocal(event.Mouse.Where).X;
            // Signed, because a click on cell 0 of an unscrolled line gives -1. With firstPos_ 4
            // the same click gives 3 and scrolls one character left. A click behind the text is
            // cut to its end by AdjustView.
            const long pos = static_cast<long>(firstPos_) + x - 1;
            curPos_ = pos < 0 ? 0 : static_cast<size_t>(pos);
            selStart_ = selEnd_ = 0;
            AdjustView();
            DrawView();
        }
        ClearEvent(event);
        return;
    }
    if (event.What == evPaste && GetState(sfFocused)) {
        // A paste event carries one character. The first one replaces the selection, the next ones
        // follow at the cursor.
        InsertChar(event.KeyDown.CharCode);
        selStart_ = selEnd_ = 0;
        AdjustView();
        DrawView();
        ClearEvent(event);
        return;
    }
    if (event.What != evKeyDown || !GetState(sfFocused))
        return;

    const TKeyEvent& key = event.KeyDown;
    const size_t count = CharCount();
    switch (key.KeyCode) {
        case kbLeft:
            if (curPos_ > 0)
                --curPos_;
            break;
        case kbRight:
            if (curPos_ < count)
                ++curPos_;
            break;
        case kbHome:
            curPos_ = 0;
            break;
        case kbEnd:
            curPos_ = count;
            break;
        case kbBack:
            if (!DeleteSelection() && curPos_ > 0) {
                // Before the cursor moves, since it removes the character in front of it.
                DeleteChars(curPos_ - 1, curPos_);
                --curPos_;
            }
            break;
        case kbDel:
            if (!DeleteSelection())
                DeleteChars(curPos_, curPos_ + 1);
            break;
        case kbIns:
            // The same flag tells InsertChar to overwrite.
            if (GetState(sfCursorIns))
                NormalCursor();
            else
                BlockCursor();
            break;
        default:
            // A typed character: refused ones are swallowed too, or the plain
            // letter would go on and press a button with that hot key.
            if (key.CharCode >= 0x20 && (key.Modifiers & (kbAltShift | kbCtrlShift)) == 0) {
                InsertChar(key.CharCode);
                break;
            }
            // An unhandled key keeps the selection and stays available to other views.
            return;
    }
    // Must follow the switch, whose deletions and insertions still need the selection. Moving the
    // cursor drops it too.
    selStart_ = selEnd_ = 0;
    AdjustView();
    DrawView();
    ClearEvent(event);
}

void TInputLine::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    // Gaining the focus selects the whole text, so the first typed character replaces it; losing
    // the focus puts the cursor back at the start.
    if ((state & sfFocused) != 0)
        SelectAll(enable);
    else if ((state & (sfSelected | sfActive | sfCursorIns)) != 0)
        DrawView();
}
