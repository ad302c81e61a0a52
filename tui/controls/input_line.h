// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tui/core/view.h"

// What the bytes of an input line mean. Cp437 texts (INI values) hold code
// page 437 bytes: a typed character that code page 437 cannot hold is
// refused. Utf8 texts (paths) hold UTF-8 as the OS uses it.
enum class TTextKind { Cp437, Utf8 };

// A one-row text field with a maximum length in characters, horizontal
// scrolling (arrows at the edges when there is more text), a cursor, Home,
// End, Left, Right, Del, Backspace and Ins (insert/overwrite). A click places
// the cursor. Data: the text, bound to a string field.
class TInputLine : public TView {
  public:
    TInputLine(const TRect& bounds, size_t maxChars, TTextKind kind = TTextKind::Cp437);

    const std::string& Text() const { return text_; }
    // Cut to maxChars characters.
    void SetText(std::string text);
    size_t MaxChars() const { return maxChars_; }
    TTextKind Kind() const { return kind_; }
    void SelectAll(bool enable);

    // Binding to the field the line carries.
    void Bind(std::string& field);
    void Bind(std::function<std::string()> get, std::function<void(const std::string&)> set);
    bool CarriesData() const override;
    void LoadData() override;
    void StoreData() override;

    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;

    // Cursor position in characters.
    size_t CursorPos() const { return curPos_; }
    size_t FirstShown() const { return firstPos_; }
    bool HasSelection() const { return selStart_ < selEnd_; }

  private:
    // Byte offset of every character, and of the end as the last entry.
    std::vector<size_t> Offsets() const;
    size_t CharCount() const { return Offsets().size() - 1; }
    char32_t Glyph(std::string_view character) const;
    bool DeleteSelection();
    void DeleteChars(size_t from, size_t to);
    void InsertChar(char32_t ch);
    void AdjustView();

    std::string text_;
    size_t maxChars_;
    TTextKind kind_;
    size_t curPos_ = 0;    // in characters
    size_t firstPos_ = 0;  // first shown character
    size_t selStart_ = 0;
    size_t selEnd_ = 0;
    std::function<std::string()> get_;
    std::function<void(const std::string&)> set_;
};
