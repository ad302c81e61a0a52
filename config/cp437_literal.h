// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/upcase.h"

// Texts of the INI file are kept in the sources as readable UTF-8 and turned
// into code page 437 bytes by the compiler, so the file written is exact CP437
// whatever encoding an editor assumes. Only the German letters of the file are
// known; any other non-ASCII character stops the build.

namespace cp437_literal {

template <std::size_t N>
struct TUtf8Literal {
    char Chars[N]{};
    consteval TUtf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            Chars[i] = text[i];
        }
    }
};

template <std::size_t N>
struct TBytes {
    char Chars[N]{};
    std::size_t Length = 0;
    constexpr std::string_view View() const { return {Chars, Length}; }
};

consteval char GermanLetter(unsigned codePoint) {
    switch (codePoint) {
        case 0xE4:
            return '\x84';  // ä
        case 0xF6:
            return '\x94';  // ö
        case 0xFC:
            return '\x81';  // ü
        case 0xC4:
            return '\x8E';  // Ä
        case 0xD6:
            return '\x99';  // Ö
        case 0xDC:
            return '\x9A';  // Ü
        case 0xDF:
            return '\xE1';  // ß
        default:
            throw "character outside the INI file's letters";
    }
}

template <std::size_t N>
consteval TBytes<N> ToCp437(const TUtf8Literal<N>& text, bool upper) {
    TBytes<N> out;
    std::size_t i = 0;
    while (i + 1 < N) {  // the last char is the terminating NUL
        const auto lead = static_cast<unsigned char>(text.Chars[i]);
        char c = 0;
        if (lead < 0x80) {
            c = text.Chars[i];
            i += 1;
        } else if ((lead & 0xE0) == 0xC0 && i + 2 < N) {
            const auto next = static_cast<unsigned char>(text.Chars[i + 1]);
            c = GermanLetter(((lead & 0x1Fu) << 6) | (next & 0x3Fu));
            i += 2;
        } else {
            throw "character outside the INI file's letters";
        }
        out.Chars[out.Length++] = upper ? UpperCaseGermanByte(c) : c;
    }
    return out;
}

// A key's two forms one after the other, so that one pointer finds both.
template <std::size_t N>
consteval TBytes<2 * N> BothForms(const TBytes<N>& asWritten, const TBytes<N>& upperCase) {
    TBytes<2 * N> out;
    for (std::size_t i = 0; i < asWritten.Length; ++i) {
        out.Chars[out.Length++] = asWritten.Chars[i];
    }
    for (std::size_t i = 0; i < upperCase.Length; ++i) {
        out.Chars[out.Length++] = upperCase.Chars[i];
    }
    return out;
}

template <TUtf8Literal L>
struct THolder {
    static constexpr TBytes<sizeof(L.Chars)> AsWritten = ToCp437(L, false);
    static constexpr TBytes<2 * sizeof(L.Chars)> Key = BothForms(AsWritten, ToCp437(L, true));
};

}  // namespace cp437_literal

// The texts of the INI layout's lines, one block: a line's text is a place in
// it (defined with the layout).
std::string_view IniLayoutText(std::size_t at, std::size_t length);

// A key as written and in the upper-cased form the reader compares with
// (the same text for a line that is not a key). A line of the layout names
// its texts by their places in the layout's block rather than by pointer: a
// table of pointers would be rewritten by the loader at every start, a
// private copy of its pages in every process. A key made from a literal
// elsewhere points at it, both forms one after the other.
class TKeyText {
  public:
    constexpr TKeyText() = default;
    static constexpr TKeyText InLayout(std::size_t text, std::size_t upper, std::size_t length) {
        TKeyText key;
        key.text_ = static_cast<uint16_t>(text);
        key.upper_ = static_cast<uint16_t>(upper);
        key.length_ = static_cast<uint16_t>(length);
        return key;
    }
    // `bothForms` holds the key as written followed by its upper-cased form.
    static constexpr TKeyText Outside(const char* bothForms, std::size_t length) {
        TKeyText key;
        key.outside_ = bothForms;
        key.isOutside_ = true;
        key.length_ = static_cast<uint16_t>(length);
        return key;
    }

    constexpr std::string_view AsWritten() const {
        return isOutside_ ? std::string_view(outside_, length_) : IniLayoutText(text_, length_);
    }
    constexpr std::string_view UpperCase() const {
        return isOutside_ ? std::string_view(outside_ + length_, length_)
                          : IniLayoutText(upper_, length_);
    }

  private:
    const char* outside_ = nullptr;
    uint16_t text_ = 0;
    uint16_t upper_ = 0;
    uint16_t length_ = 0;
    // Not `outside_ != nullptr`: a sanitizing build cannot compare a
    // literal's address while compiling.
    bool isOutside_ = false;
};

template <cp437_literal::TUtf8Literal L>
consteval std::string_view operator""_cp437() {
    return cp437_literal::THolder<L>::AsWritten.View();
}

template <cp437_literal::TUtf8Literal L>
consteval TKeyText operator""_key() {
    return TKeyText::Outside(cp437_literal::THolder<L>::Key.Chars,
                             cp437_literal::THolder<L>::AsWritten.Length);
}
