// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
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

template <TUtf8Literal L>
struct THolder {
    static constexpr TBytes<sizeof(L.Chars)> AsWritten = ToCp437(L, false);
    static constexpr TBytes<sizeof(L.Chars)> UpperCase = ToCp437(L, true);
};

}  // namespace cp437_literal

// A key as written and in the upper-cased form the reader compares with.
struct TKeyText {
    std::string_view AsWritten;
    std::string_view UpperCase;
};

template <cp437_literal::TUtf8Literal L>
consteval std::string_view operator""_cp437() {
    return cp437_literal::THolder<L>::AsWritten.View();
}

template <cp437_literal::TUtf8Literal L>
consteval TKeyText operator""_key() {
    return {cp437_literal::THolder<L>::AsWritten.View(),
            cp437_literal::THolder<L>::UpperCase.View()};
}
