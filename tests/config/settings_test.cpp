// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "config/option_words.h"
#include "config/settings.h"
#include "config/upcase.h"
#include "tests/support/records.h"

namespace {

// The defaults of the word table, with the three additive words given
// separately.
TSettings Defaults(const std::string& path, uint16_t otherOpts, uint16_t bios, uint16_t graphics) {
    // Builds the expected record from the word and text tables themselves, so a changed default
    // needs no change here. The three words given as arguments are written after the loop and
    // replace whatever it put in them.
    TSettings d;
    d.IniPath = path;
    for (const TOptionWord& w : kOptionWords) w.Word.Of(d) = w.Default;
    for (const TTextDefault& t : kTextDefaults) t.Text.Of(d) = t.Value;
    d.OtherOpts = otherOpts;
    d.HardwareReport.Bios = bios;
    d.HardwareReport.Graphics = graphics;
    return d;
}

TEST(SettingsTest, ClearSettingsEmptiesEverythingButThePath) {
    TSettings s = DistinctRecord();
    ClearSettings(s);
    // A freshly constructed record with only the path filled in is the yardstick: clearing must
    // leave nothing that tells a used record from a new one.
    TSettings expected;
    expected.IniPath = DistinctRecord().IniPath;
    EXPECT_TRUE(s == expected);
    EXPECT_EQ(s.IniPath, "/home/anna/Zentrova.ini");
    for (const std::string& name : s.ExtraFileNames) {
        EXPECT_TRUE(name.empty());
    }
    // Asked field by field, so the check holds whether or not the record's == looks at these.
    EXPECT_TRUE(s.ComXAddrKept.empty() && s.LptXAddrKept.empty() && s.CustomDumpKept.empty());
}

TEST(SettingsTest, SetDefaultsOnAClearedRecord) {
    // Starting from empty words, adding bits and assigning give the same result, so the three
    // additive words come out as exactly their defaults.
    TSettings s;
    s.IniPath = "ZENTROVA.INI";
    SetDefaults(s);
    EXPECT_TRUE(s == Defaults("ZENTROVA.INI", 0x3DCB, 0x000F, 0x0007));
    EXPECT_EQ(s.OtherOpts, 0x3DCB);
    EXPECT_EQ(s.HardwareReport.Bios, 0x000F);
    EXPECT_EQ(s.HardwareReport.Graphics, 0x0007);
}

TEST(SettingsTest, SetDefaultsAddsBitsToThreeWordsAndAssignsTheRest) {
    // Without a bit outside the defaults in each word, adding and assigning could not be told
    // apart and the test would prove nothing.
    const TSettings before = DistinctRecord();
    // Each of the three words has bits on that its defaults leave off.
    ASSERT_NE(before.OtherOpts & ~0x3DCB, 0);
    ASSERT_NE(before.HardwareReport.Bios & ~0x000F, 0);
    ASSERT_NE(before.HardwareReport.Graphics & ~0x0007, 0);
    TSettings s = before;
    SetDefaults(s);
    // OtherOpts keeps bit 2 ("PCI-Register im Report"); the BIOS and graphics
    // words keep their bits above the defaults' ones.
    EXPECT_TRUE(s == Defaults("/home/anna/Zentrova.ini", 0x3DCB | before.OtherOpts,
                              0x000F | before.HardwareReport.Bios,
                              0x0007 | before.HardwareReport.Graphics));
    // 0x3DCB ends in binary 1011, so bit 2 is off in the defaults and can only have come from the
    // record as it was.
    EXPECT_TRUE((s.OtherOpts >> 2) & 1);

    // Setting the defaults again must change nothing: bits already on stay on, and the assigned
    // words get the same values.
    TSettings twice = s;
    SetDefaults(twice);
    EXPECT_TRUE(twice == s);
}

// AfterSet and AfterClear both start from Word; the clear is not applied to the result of the set.
struct TBitCase {
    uint16_t Word;
    unsigned K;
    uint16_t AfterSet;
    uint16_t AfterClear;
    bool Tested;
};

TEST(SettingsTest, BitOperationsTakeKModulo16) {
    // K counts from 0 at the lowest bit and wraps at 16. For K = 35 the bit is 35 mod 16 = 3, mask
    // 0x0008: 0x1234 has it off, so setting gives 0x123C and clearing leaves 0x1234. For K = 37
    // the bit is 5, mask 0x0020, and 0xA5A5 cleared is 0xA585.
    const TBitCase cases[] = {
        {0x0000, 0, 0x0001, 0x0000, false},  {0xFFFF, 3, 0xFFFF, 0xFFF7, true},
        {0x0000, 19, 0x0008, 0x0000, false}, {0x0008, 19, 0x0008, 0x0000, true},
        {0x8000, 15, 0x8000, 0x0000, true},  {0x0001, 16, 0x0001, 0x0000, true},
        {0x1234, 35, 0x123C, 0x1234, false}, {0xA5A5, 32 + 5, 0xA5A5, 0xA585, true},
    };
    for (const TBitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "word " << c.Word << " k " << c.K);
        EXPECT_EQ(SetBit(c.Word, c.K), c.AfterSet);
        EXPECT_EQ(ClearBit(c.Word, c.K), c.AfterClear);
        EXPECT_EQ(TestBit(c.Word, c.K), c.Tested);
    }
}

TEST(SettingsTest, AssignTextKeepsTheLeadingCharacters) {
    std::string field = "old";
    // Five characters into a field of four: the last one is dropped without an error, and the old
    // text is replaced, not added to.
    AssignText(field, "3F8AB", kPortAddrMax);
    EXPECT_EQ(field, "3F8A");
    AssignText(field, "", kPortAddrMax);
    EXPECT_EQ(field, "");
    AssignText(field, std::string(300, 'a'), kTextMax);
    EXPECT_EQ(field, std::string(255, 'a'));
}

TEST(UpperCaseTest, Cp437MapsAsciiAndUmlautsOnly) {
    // In code page 437 the bytes 0x84, 0x94 and 0x81 are ä, ö and ü; their capitals are 0x8E, 0x99
    // and 0x9A.
    EXPECT_EQ(UpperCaseGerman("grafik\x84\x94\x81 az AZ"), "GRAFIK\x8E\x99\x9A AZ AZ");
    EXPECT_EQ(UpperCaseGerman(""), "");
    // ß, é, digits, punctuation, NUL, control bytes and the upper half stay.
    const std::string untouched("\xE1\x82\x31\x39.;=-\x1A\r\n\xFF\x8E\x99\x9A@[`{", 19);
    // The characters @ [ ` { sit just outside A-Z and a-z in ASCII, so a range that is one too
    // wide shows here.
    EXPECT_EQ(UpperCaseGerman(untouched), untouched);
    // The length is given because a plain literal would end at the NUL; the b behind it must still
    // be mapped.
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(UpperCaseGerman(withNul), std::string("A\0B", 3));
}

TEST(UpperCaseTest, Utf8PathsKeepEverythingButTheGermanLetters) {
    // The capitals of ä, ö and ü differ only in the second byte, 0x20 lower (C3 A4 becomes C3 84),
    // and only behind a C3. After a broken sequence the scan goes on with the next byte, so the a
    // in C3 ( a still becomes A.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/j\xC3\xBCrgen/zentrova.ini", "/HOME/J\xC3\x9CRGEN/ZENTROVA.INI"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC", "\xC3\x84\xC3\x96\xC3\x9C"},
        {"stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E"},                                             // ß stays
        {"caf\xC3\xA9", "CAF\xC3\xA9"},                    // é stays
        {"\xA4\xB6\xBC", "\xA4\xB6\xBC"},                  // stray continuation bytes
        {"x\xC3", "X\xC3"},                                // cut sequence at the end
        {"\xC3(a", "\xC3(A"},                              // broken sequence
        {"\xE2\x82\xAC\xC3\xA4", "\xE2\x82\xAC\xC3\x84"},  // € then ä
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(UpperCaseGermanUtf8(in), out) << in;
    }
}

}  // namespace
