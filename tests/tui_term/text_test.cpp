// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "text/cp437.h"
#include "text/display.h"
#include "text/utf8.h"

namespace {

// Checks the code page 437 mapping, the UTF-8 sequence functions and the decoding for display
// against fixed expectations. AllBytes supplies runs of byte values, and Decode turns encoder
// output back into code points so that it can be compared with what went in. The last test joins
// the parts: CP437 bytes become UTF-8, pass through DecodeForDisplay and must equal what
// Cp437ToUnicode gives for each byte. The tests share no state and can run in any order.
std::string AllBytes(int from, int to) {
    std::string s;
    // Both ends are included. The counter is an int so that it can pass 255 and end the loop; a
    // uint8_t would wrap to 0.
    for (int b = from; b <= to; ++b) s.push_back(static_cast<char>(b));
    return s;
}

std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    size_t i = 0;
    while (i < utf8.size()) {
        const size_t len = Utf8SequenceLength(utf8, i);
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For "€" (E2 82 AC) the lead gives 2, then 0x82, then 0x20AC.
        char32_t cp = static_cast<unsigned char>(utf8[i]) & (len == 1 ? 0x7F : 0x7F >> len);
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

TEST(Cp437, EveryByteRoundTripsThroughUnicode) {
    // Starts at 1 because byte 0 cannot round-trip: it shows as a space, and a space maps back to
    // 0x20.
    for (int b = 1; b < 256; ++b) {
        const char32_t cp = Cp437ToUnicode(static_cast<uint8_t>(b));
        EXPECT_TRUE(cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0)) << "byte " << b;
        EXPECT_EQ(UnicodeToCp437(cp), std::optional<uint8_t>(b)) << "byte " << b;
    }
    const std::string bytes = AllBytes(1, 255);
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(bytes)), bytes);
}

TEST(Cp437, NulIsABlankAndSpaceStaysSpace) {
    EXPECT_EQ(Cp437ToUnicode(0x00), U' ');
    EXPECT_EQ(UnicodeToCp437(U' '), std::optional<uint8_t>(0x20));
    // The length is given explicitly, since a "\0" literal would convert to an empty string.
    EXPECT_EQ(Cp437ToUtf8(std::string(1, '\0')), " ");
}

TEST(Cp437, ControlBytesShowTheirGlyphs) {
    EXPECT_EQ(Cp437ToUtf8(AllBytes(0x01, 0x1F)), "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
    EXPECT_EQ(Cp437ToUtf8("\x7F"), "⌂");
}

TEST(Cp437, HighHalf) {
    const struct {
        uint8_t Byte;
        const char* Utf8;
    } cases[] = {
        {0x80, "Ç"}, {0x81, "ü"}, {0x84, "ä"}, {0x8E, "Ä"}, {0x94, "ö"}, {0x99, "Ö"},
        {0x9A, "Ü"}, {0x9E, "₧"}, {0xB0, "░"}, {0xB3, "│"}, {0xBA, "║"}, {0xC4, "─"},
        {0xC5, "┼"}, {0xC9, "╔"}, {0xCD, "═"}, {0xDA, "┌"}, {0xDB, "█"}, {0xDF, "▀"},
        {0xE1, "ß"}, {0xE6, "µ"}, {0xEA, "Ω"}, {0xF8, "°"}, {0xFE, "■"}, {0xFF, "\u00A0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(c.Byte))), c.Utf8)
            << "byte " << int(c.Byte);
}

TEST(Cp437, UnicodeWithoutAByteIsRefused) {
    // Controls of both ranges, printable characters outside the code page, and a value past
    // U+10FFFF, which no character literal can express.
    for (char32_t cp : {U'\0', U'\n', U'\x1B', U'\x1F', U'\x7F', U'\x85', U'\x9B', U'\x9F', U'€',
                        U'\uFFFD', U'中', char32_t{0x110000}})
        EXPECT_FALSE(UnicodeToCp437(cp).has_value()) << std::hex << uint32_t(cp);
}

TEST(Cp437, Utf8ToCp437) {
    // The expected literal is split after \xE1 because a hex escape takes every hex digit that
    // follows, and the next letter is an "e".
    EXPECT_EQ(Utf8ToCp437("Größe ÄÖÜ äöü ß"),
              "Gr\x94\xE1"
              "e \x8E\x99\x9A \x84\x94\x81 \xE1");
    EXPECT_EQ(Utf8ToCp437(""), "");
    // One bad character fails the whole text. The list holds malformed UTF-8 as well as
    // well-formed characters without a CP437 byte: "€", newline, tab and U+0085.
    for (const char* bad : {"\xC3", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80",
                            "\xFF", "5 €", "line\n", "tab\t", "\xC2\x85"})
        EXPECT_FALSE(Utf8ToCp437(bad).has_value()) << bad;
}

TEST(Utf8, SequenceLength) {
    const struct {
        std::string_view S;
        size_t I;
        size_t Len;
    } cases[] = {
        {"A", 0, 1},
        {"ä", 0, 2},
        {"€", 0, 3},
        {"😀", 0, 4},
        {"😀", 1, 1},
        {"\xC3", 0, 1},
        {"\xE2\x82", 0, 1},
        {"\xE2\x82"
         "A",
         0, 1},
        {"\xC0\x80", 0, 1},
        {"\xE0\x80\x80", 0, 1},
        {"\xED\xA0\x80", 0, 1},
        {"\xF4\x90\x80\x80", 0, 1},
        {"\xF8\x88\x80\x80\x80", 0, 1},
        {"A", 1, 0},
    };
    // An index in the middle of a sequence counts as a malformed byte of length 1, and an index at
    // the end gives 0. A caller that stops at the end of the text therefore always advances.
    for (const auto& c : cases)
        EXPECT_EQ(Utf8SequenceLength(c.S, c.I), c.Len) << c.S << " @" << c.I;
}

TEST(Utf8, PrefixOfASequenceCutOffByARead) {
    // Each of these could still become valid with more bytes, so a reader should wait for them
    // rather than treat them as malformed.
    for (std::string_view s : {"\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xF4\x8F"})
        EXPECT_TRUE(IsUtf8Prefix(s)) << s;
    // Complete, malformed from the start (overlong, surrogate, beyond U+10FFFF) or broken off.
    for (std::string_view s :
         {"", "A", "\xC3\xA4", "\x80", "\xC0", "\xE0\x80", "\xED\xA0", "\xF4\x90",
          "\xE2"
          "A",
          "\xF0\x9F\x98\x80"})
        EXPECT_FALSE(IsUtf8Prefix(s)) << s;
}

TEST(Utf8, AppendEncodesScalarValuesOnly) {
    // Covers every encoded length from one to four bytes, up to the highest code point.
    for (char32_t cp : {U'A', U'ä', U'─', U'€', U'😀', char32_t{0x10FFFF}}) {
        std::string s;
        AppendUtf8(s, cp);
        EXPECT_EQ(Decode(s), std::u32string(1, cp));
    }
    std::string s;
    AppendUtf8(s, 0xD800);
    AppendUtf8(s, 0x110000);
    EXPECT_EQ(s, "\uFFFD\uFFFD");
}

TEST(Utf8, DecodeForDisplay) {
    // Each malformed byte gives its own U+FFFD, so E2 82 followed by "A" decodes to two
    // replacements and the letter. The input with a NUL needs its length of 6, or the view would
    // end after "A".
    const struct {
        std::string_view In;
        std::u32string Out;
    } cases[] = {
        {"Größe─█€", U"Größe─█€"},
        // C0 and DEL as their glyphs; NUL as a blank.
        {std::string_view("A\0\x01\x1B\n\x7F", 6), U"A ☺←◙⌂"},
        // C1 controls, also the 8-bit CSI.
        {"\xC2\x85\xC2\x9B"
         "x",
         U"\uFFFD\uFFFDx"},
        // Malformed: lone bytes, truncation, overlong, surrogate, beyond U+10FFFF.
        {"\xFF\x80", U"\uFFFD\uFFFD"},
        {"a\xC3", U"a\uFFFD"},
        {"\xE2\x82"
         "A",
         U"\uFFFD\uFFFDA"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        // Not one cell: wide, fullwidth, emoji, combining, zero-width, BOM, jamo.
        {"中文", U"\uFFFD\uFFFD"},
        {"Ａ", U"\uFFFD"},
        {"😀✅", U"\uFFFD\uFFFD"},
        {"e\u0301", U"e\uFFFD"},
        {"a\u200Bb\u200D\uFEFF", U"a\uFFFDb\uFFFD\uFFFD"},
        {"\u1161\u20DD", U"\uFFFD\uFFFD"},
        {"\U00020000\U000E0001", U"\uFFFD\uFFFD"},
        // Narrow neighbours of wide ranges stay.
        {"ΩЖ\u00A0\uFFFD\u2302\u2E7F", U"ΩЖ\u00A0\uFFFD\u2302\u2E7F"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeForDisplay(c.In), c.Out) << c.In;
}

TEST(Utf8, EveryCp437GlyphIsOneCell) {
    const std::u32string shown = DecodeForDisplay(Cp437ToUtf8(AllBytes(0, 255)));
    // An assertion, not an expectation: the loop below indexes up to 255 and must not run on a
    // shorter string.
    ASSERT_EQ(shown.size(), 256u);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(shown[b], Cp437ToUnicode(static_cast<uint8_t>(b))) << b;
}

}  // namespace
