// SPDX-License-Identifier: MIT
#include "config/value_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/cp437_literal.h"
#include "config/ini_layout.h"
#include "config/key_names.h"
#include "config/key_values.h"
#include "tests/support/case_name.h"

namespace {

// Feeds typed texts to SetValue from a table and checks either the text that comes back out or the
// rule that refused it. Each row is one test: the key is looked up by name, the value is set on a
// record filled with defaults, and the result is read back through KeyValues at the same index.
// The suites group the rows by the kind of line, from yes/no words to file names. A last test
// leaves the table and walks text values across the length limit of the file name lines.
struct TValueCase {
    std::string Key;
    std::string Value;
    std::string Stored;  // the value as the writer writes it afterwards
    // This field alone decides whether a row expects success. DATEINAME1 with an empty value has
    // Stored and Rule both empty and must be accepted.
    std::string Rule;    // when refused: part of the rule named, and Stored is ""
};

class ValueCodecTest : public testing::TestWithParam<TValueCase> {};

TEST_P(ValueCodecTest, ChecksAndNormalisesLikeTheDialogs) {
    const TValueCase& c = GetParam();
    const TKeyMatch key = FindKey(c.Key);
    // Ends the test here when the name matches no key, since the index is dereferenced below.
    ASSERT_TRUE(key.Index.has_value());
    TSettings s;
    ClearSettings(s);
    SetDefaults(s);
    // Copied after the defaults are in, so that a refused value can be checked against the whole
    // record and not just its own field.
    const TSettings before = s;
    // One index serves both IniKeyLines and KeyValues, so the two must run in the same order, or
    // the check below would read another key's value.
    const std::optional<std::string> rule = SetValue(IniKeyLines()[*key.Index], c.Value, s);
    if (c.Rule.empty()) {
        ASSERT_FALSE(rule.has_value()) << *rule;
        EXPECT_EQ(KeyValues(s)[*key.Index], c.Stored);
    } else {
        ASSERT_TRUE(rule.has_value());
        // Part of the rule is enough, so a row holds as long as its own words, such as "242
        // Zeichen", stay in the text.
        EXPECT_NE(rule->find(c.Rule), std::string::npos) << *rule;
        EXPECT_EQ(s, before) << "a refused value must not touch the record";
    }
}

// The longest value DATEINAME1 takes; the row with one more "a" is refused.
const std::string k242(242, 'a');
const std::string kYesNoRule = "erlaubt sind Ja, J, Yes, Y oder Nein, No, N";
const std::string k242Upper(242, 'A');

// ctest lists each row by its place and its words.
std::string Named(const testing::TestParamInfo<TValueCase>& info) {
    // The place goes in with the words because googletest needs each name in a suite to be unique.
    return CaseName(info.index, {info.param.Key, info.param.Value});
}

// The reader's words in any letter case, written as the writer writes them.
INSTANTIATE_TEST_SUITE_P(YesNo, ValueCodecTest,
                         testing::Values(TValueCase{"Mainboard", "Nein", "Nein", ""},
                                         TValueCase{"Mainboard", "nein", "Nein", ""},
                                         TValueCase{"GravisUltrasound", "JA", "Ja", ""},
                                         TValueCase{"Mainboard", "j", "Ja", ""},
                                         TValueCase{"Mainboard", "Y", "Ja", ""},
                                         TValueCase{"Mainboard", "Yes", "Ja", ""},
                                         TValueCase{"Mainboard", "no", "Nein", ""},
                                         TValueCase{"Mainboard", "N", "Nein", ""},
                                         TValueCase{"Mainboard", "1", "", kYesNoRule},
                                         TValueCase{"Mainboard", "0", "", kYesNoRule},
                                         TValueCase{"Mainboard", "Ja ", "", kYesNoRule},
                                         TValueCase{"Mainboard", "Jawohl", "", kYesNoRule},
                                         TValueCase{"Mainboard", "", "", kYesNoRule}),
                         Named);

// The digit is taken as text, not as a number: "03" is refused although it would read as 3. An
// empty text is refused too.
INSTANTIATE_TEST_SUITE_P(ScreenMode, ValueCodecTest,
                         testing::Values(TValueCase{"Höchster Bildschirmmodus", "3", "3", ""},
                                         TValueCase{"Höchster Bildschirmmodus", "1", "1", ""},
                                         TValueCase{"Höchster Bildschirmmodus", "4", "", "1 (VGA"},
                                         TValueCase{"Höchster Bildschirmmodus", "03", "", "1 (VGA"},
                                         TValueCase{"Höchster Bildschirmmodus", "", "", "1 (VGA"}),
                         Named);

// Short hex parts are padded on the left and upper-cased, each on its own: "1,2-3" becomes
// 0001,0002-0003. One X turns the whole value into the placeholder, even beside a valid segment as
// in "F000,X-1". An empty port becomes 0000. A range must have all three parts, and its start must
// lie below its end, so 1000-1000 is refused.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ValueCodecTest,
    testing::Values(TValueCase{"Diagnose COMX", "3f8", "03F8", ""},
                    TValueCase{"Diagnose LPTX..", "278", "0278", ""},
                    TValueCase{"Diagnose COMX", "XXXX", "XXXX", ""},
                    TValueCase{"Diagnose COMX", "2x8", "XXXX", ""},
                    TValueCase{"Diagnose COMX", "", "0000", ""},
                    TValueCase{"Diagnose COMX", "12345", "", "4 Hex-Stellen"},
                    TValueCase{"Diagnose LPTX", "03G8", "", "4 Hex-Stellen"},
                    TValueCase{"Dump angepasst", "c000,0-fff", "C000,0000-0FFF", ""},
                    TValueCase{"Dump angepasst", "1,2-3", "0001,0002-0003", ""},
                    TValueCase{"Dump angepasst", "F000,X-1", "XXXX,XXXX-XXXX", ""},
                    TValueCase{"Dump angepasst", "C000,0000", "", "SEGMENT,START-ENDE"},
                    TValueCase{"Dump angepasst", "C000,00G0-1000", "", "SEGMENT,START-ENDE"},
                    TValueCase{"Dump angepasst", "C000,2000-1000", "", "End-Offset"},
                    TValueCase{"Dump angepasst", "C000,1000-1000", "", "End-Offset"}),
    Named);

// Upper-casing reaches beyond ASCII: ü becomes Ü. The literal with \x1A is split because the "b"
// after it would otherwise be read as a further hex digit. U+263A and U+2302 are the code page 437
// glyphs of bytes 01 and 7F, the euro sign has no place in that page, and a lone C3 is an
// unfinished UTF-8 sequence.
INSTANTIATE_TEST_SUITE_P(
    FileNames, ValueCodecTest,
    testing::Values(TValueCase{"DATEINAME3", "c:\\autoexec.bat", "C:\\AUTOEXEC.BAT", ""},
                    TValueCase{"dateiname10", "d:\\bücher.txt", "D:\\BÜCHER.TXT", ""},
                    TValueCase{"DATEINAME1", "", "", ""},
                    TValueCase{"DATEINAME1", k242, k242Upper, ""},
                    TValueCase{"DATEINAME1", k242 + "a", "", "242 Zeichen"},
                    TValueCase{"DATEINAME1",
                               "a\x1A"
                               "b",
                               "", "Steuerzeichen"},
                    TValueCase{"DATEINAME1", "\u263A", "", "Steuerzeichen"},
                    // One rule for every kind: a control byte, typed or as
                    // its glyph, is named as such.
                    TValueCase{"Mainboard", "\u263A", "", "Steuerzeichen"},
                    TValueCase{"Diagnose COMX", "\x01", "", "Steuerzeichen"},
                    TValueCase{"Dump angepasst", "\u2302", "", "Steuerzeichen"},
                    TValueCase{"DATEINAME1", "\u20AC.txt", "", "Codepage 437"},
                    TValueCase{"Mainboard", "\xC3", "", "Codepage 437"}),
    Named);

// A text line's limit is its own: a longer key leaves less room for the
// value, and a value that would not fit the line is refused, never cut when
// written. A line of 15 characters of key beside the file's 13.
TEST(ValueCodec, ATextLineTakesWhatItsKeyLeavesAndNoMore) {
    // Made by hand to get a longer key than the layout offers: 255 - 15 - 1 leaves 239 characters.
    // The list below holds its address, so it must outlive the loops.
    const TIniLine longKey{
        TLineKind::FileName, "DRUCKERNAME...."_key, {}, 0, TTextField::FileName(1), {}};
    std::vector<const TIniLine*> lines = {&longKey};
    for (const TIniLine& line : IniKeyLines()) {
        if (line.Kind == TLineKind::FileName) {
            lines.push_back(&line);
        }
    }
    for (const TIniLine* line : lines) {
        const size_t key = line->Text.AsWritten().size();
        // The range crosses both limits, 239 for the handmade line and 242 for DATEINAME1.
        for (size_t length = 236; length <= 244; ++length) {
            SCOPED_TRACE(std::string(line->Text.AsWritten()) + " value of " +
                         std::to_string(length));
            TSettings s;
            ClearSettings(s);
            const std::optional<std::string> rule = SetValue(*line, std::string(length, 'a'), s);
            // The reader keeps 255 characters of a line, "=" included.
            const bool fits = key + 1 + length <= 255;
            EXPECT_EQ(!rule.has_value(), fits);
            if (rule) {
                // Here the whole rule is compared, so the number it names must follow the key:
                // "höchstens 239 Zeichen" for the 15-character one.
                EXPECT_EQ(*rule, "höchstens " + std::to_string(255 - key - 1) + " Zeichen");
            } else {
                // Full length in upper case shows that nothing was cut.
                EXPECT_EQ(ValueText(*line, s), std::string(length, 'A'));
            }
        }
    }
}

}  // namespace
