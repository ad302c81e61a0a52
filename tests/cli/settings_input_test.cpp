// SPDX-License-Identifier: MIT
#include "app/cli/settings_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ini_format.h"
#include "config/ini_layout.h"
#include "config/key_names.h"
#include "config/key_values.h"
#include "tests/support/case_name.h"
#include "tests/support/key_line_number.h"

namespace {

// What one --from source yields: each value as "Key=text" (Bool and Other
// values with their JSON text), each problem as said, and whether the
// source was read as a ZENTROVA.INI.
struct TInputCase {
    // Handed to gtest unchanged as the name of the row, so it must be unique in the table and hold
    // only letters, digits and underscores.
    std::string Name;
    std::string Bytes;
    // Compared as a whole list, so the order counts too: the values stand as the source gives
    // them.
    std::vector<std::string> Values;
    std::vector<std::string> Problems;
    // Rows for the other forms leave this out. Where it is true, Values and Problems stay empty,
    // because the settings arrive in Record instead.
    bool Ini = false;
};

// ClearSettings comes first so that the defaults go onto a known state. The writer puts out CP437,
// so the tests below search these bytes for ASCII text only.
std::string DefaultFile() {
    TSettings s;
    ClearSettings(s);
    SetDefaults(s);
    return FormatIniFile(s);
}

class SettingsInputTest : public testing::TestWithParam<TInputCase> {};

// The three lists and the Record flag are checked with EXPECT, so a failing row shows all its
// differences in one run.
TEST_P(SettingsInputTest, TellsTheFormsApartAndNamesEveryBadLine) {
    const TInputCase& c = GetParam();
    // The name given here must be the one that opens each expected problem text.
    const TSettingsInput input = ParseSettingsInput(c.Bytes, "in.txt");
    std::vector<std::string> values;
    for (const TInputValue& v : input.Values) {
        // KeyIndex counts key lines, not file lines. Printing the label found through it shows
        // that the key was matched, while the value stays as typed: "diagnose comx" with "3f8"
        // becomes "Diagnose COMX=3f8", not yet "03F8".
        values.push_back(KeyLabel(IniKeyLines()[v.KeyIndex]) + "=" + v.Text);
    }
    EXPECT_EQ(values, c.Values);
    std::vector<std::string> problems;
    for (const TInputProblem& p : input.Problems) {
        problems.push_back(p.Text);
    }
    EXPECT_EQ(problems, c.Problems);
    EXPECT_EQ(input.Record.has_value(), c.Ini);
}

// A line splits at its first equals sign, so "DATEINAME1.=c:\a=b.txt" keeps "c:\a=b.txt" as its
// value. Comment and blank lines yield nothing but still count for line numbers. JSON that does
// not parse yields no values at all, even for members before the error: in "  {}  []" the object
// is complete, but the bracket in column 7 follows it, so the whole text is refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, SettingsInputTest,
    testing::Values(
        // What zux show prints, with the padding dots, and lines of one's own.
        TInputCase{
            "ShowLines",
            "; Standard\n# PCs im Labor\n\nMainboard......=Nein\n   \n"
            "Monitor über VESA-DDC ermitteln=Ja\nDATEINAME1.=c:\\a=b.txt\n",
            {"Mainboard=Nein", "Monitor über VESA-DDC ermitteln=Ja", "DATEINAME1=c:\\a=b.txt"},
            {}},
        TInputCase{"CrLfAndByteOrderMark",
                   "\xEF\xBB\xBF"
                   "Mainboard=Nein\r\nDiagnose COMX=3f8\r\n",
                   {"Mainboard=Nein", "Diagnose COMX=3f8"},
                   {}},
        TInputCase{"EmptyValueAndNoLineEnd", "DATEINAME2=", {"DATEINAME2="}, {}},
        TInputCase{"Nothing", "", {}, {}},
        // Every bad line is named, not only the first.
        TInputCase{"BadLines",
                   "Mainboard=Nein\nMainboard Nein\nMainbord=Ja\n=Ja\nDATEINAME1=\xFF\n",
                   {"Mainboard=Nein"},
                   {"in.txt:2: „Mainboard Nein“ ist kein Paar SCHLÜSSEL=WERT",
                    "in.txt:3: unbekannter Schlüssel „Mainbord“ (gemeint: „Mainboard“?)",
                    "in.txt:4: unbekannter Schlüssel „“",
                    "in.txt:5: keine UTF-8-Zeile (eine ZENTROVA.INI wird an ihrer Kopfzeile "
                    "erkannt)"}},
        TInputCase{"ShowJson",
                   "{\n  \"Mainboard\": \"Nein\",\n  \"diagnose comx\": \"3f8\"\n}\n",
                   {"Mainboard=Nein", "Diagnose COMX=3f8"},
                   {}},
        // What YAML makes of unquoted values arrives typed; the type is kept
        // for the check.
        TInputCase{
            "JsonTypes",
            R"({"Mainboard": false, "Diagnose COMX": 1016, "DATEINAME1": null,
                       "Dump angepasst": ["C000"], "Frequenzmessung": true})",
            {"Mainboard=false", "Diagnose COMX=1016 (eine Zahl)", "DATEINAME1=null (kein Wert)",
             "Dump angepasst=[\"C000\"] (eine Liste)", "Frequenzmessung=true"},
            {}},
        TInputCase{"JsonUnknownKey",
                   R"({"Mainbord": "Ja", "Mainboard": "Ja"})",
                   {"Mainboard=Ja"},
                   {"in.txt: unbekannter Schlüssel „Mainbord“ (gemeint: „Mainboard“?)"}},
        TInputCase{"JsonSyntax",
                   "{\n  \"Mainboard\": \"Nein\",\n  \"Diagnose COMX\" \"3f8\"\n}\n",
                   {},
                   {"in.txt:3: kein gültiges JSON (Spalte 23)"}},
        TInputCase{"JsonNotAnObject", "  {}  []", {}, {"in.txt:1: kein gültiges JSON (Spalte 7)"}},
        TInputCase{"IniFile", DefaultFile(), {}, {}, true},
        TInputCase{"IniFileAfterBlankLines", "\r\n" + DefaultFile(), {}, {}, true}),
    [](const testing::TestParamInfo<TInputCase>& info) { return info.param.Name; });

TEST(SettingsInputTest, ReadsAnIniFileAsTheEditorDoes) {
    std::string bytes = DefaultFile();
    // The count must be the length of the text searched for: 9 letters, 6 dots, the equals sign
    // and "Ja" make 18. If the default were no longer "Ja", find would return npos and replace
    // would throw, so the test cannot go on with an unedited file.
    bytes.replace(bytes.find("Mainboard......=Ja"), 18, "Mainboard......=n");
    // Five digits are one more than an address may have, which brings on the one warning expected
    // below.
    bytes.replace(bytes.find("Diagnose COMX..=XXXX"), 20, "Diagnose COMX..=12345");
    const TSettingsInput input = ParseSettingsInput(bytes, "ref.ini");
    ASSERT_TRUE(input.Record.has_value());
    EXPECT_TRUE(input.Problems.empty());
    // The refused address reads as the editor reads it, and says so as check does.
    ASSERT_EQ(input.Warnings.size(), 1u);
    // The line number comes from the layout through the key as padded in the file, so moving the
    // line does not break the expected text.
    EXPECT_EQ(input.Warnings[0], "ref.ini:" + KeyLineText("Diagnose COMX..") +
                                     ": Schlüssel „Diagnose COMX“: Wert „12345“ ist keine Adresse "
                                     "aus bis zu 4 Hex-Stellen und wird als „XXXX“ (nicht "
                                     "gesetzt) gelesen");
    // The list runs parallel to IniKeyLines(), so the index from FindKey picks the value of that
    // key.
    const std::vector<std::string> values = KeyValues(*input.Record);
    // The short form "n" comes back as the full word, since KeyValues gives what would be written.
    EXPECT_EQ(values[*FindKey("Mainboard").Index], "Nein");
    EXPECT_EQ(values[*FindKey("Diagnose COMX").Index], "XXXX");

    std::string old = DefaultFile();
    // The first "2.80" in the file is the one in the header line. The replacement is as long as
    // the original, so only the version changes.
    old.replace(old.find("2.80"), 4, "2.70");
    const TSettingsInput other = ParseSettingsInput(old, "alt.ini");
    EXPECT_FALSE(other.Record.has_value());
    ASSERT_EQ(other.Problems.size(), 1u);
    // rfind with position 0 matches only at the start, so this pins the beginning of the message
    // and leaves its end open.
    EXPECT_EQ(other.Problems[0].Text.rfind("alt.ini:1: Die Datei ist für Version 2.70, ZUX liest "
                                           "Version 2.80; die Befehlszeile liest sie nicht",
                                           0),
              0u);
}

struct TApplyCase {
    std::string Json;     // one source {"KEY": value}
    std::string Stored;   // the value as written afterwards, or "" when refused
    // Empty for accepted rows, and it alone decides which branch runs. Stored cannot do that: an
    // accepted empty DATEINAME1 is stored as "" as well.
    std::string Message;  // the refusal, exact
};

class ApplyInputValueTest : public testing::TestWithParam<TApplyCase> {};

TEST_P(ApplyInputValueTest, TakesBooleansOnYesNoKeysOnlyAndNoOtherType) {
    const TApplyCase& c = GetParam();
    const TSettingsInput input = ParseSettingsInput(c.Json, "-");
    // Must stop the test on failure, because Values[0] is used from here on.
    ASSERT_EQ(input.Values.size(), 1u);
    TSettings s;
    ClearSettings(s);
    SetDefaults(s);
    // Kept to show that a refused value changes no setting, not even in part.
    const TSettings before = s;
    const std::optional<std::string> refused = ApplyInputValue(input.Values[0], s);
    if (c.Message.empty()) {
        // The streamed text is evaluated only when the assertion fails, that is, when refused
        // holds a message.
        ASSERT_FALSE(refused.has_value()) << *refused;
        // Reads the value back in its written form, so "3f8" must have become "03F8".
        EXPECT_EQ(KeyValues(s)[input.Values[0].KeyIndex], c.Stored);
    } else {
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(*refused, c.Message);
        EXPECT_EQ(s, before);
    }
}

// A number is refused even where its digits would pass as text: 1016 is 3F8 in hex, but taken as
// text it would be the address 1016. The row with 300 letters shows two separate limits: the
// message quotes the first 80 and an ellipsis, while the key takes up to 242.
INSTANTIATE_TEST_SUITE_P(
    Types, ApplyInputValueTest,
    testing::Values(
        TApplyCase{R"({"Mainboard": false})", "Nein", ""},
        TApplyCase{R"({"Frequenzmessung": true})", "Ja", ""},
        TApplyCase{R"({"Diagnose COMX": "3f8"})", "03F8", ""},
        TApplyCase{R"({"DATEINAME1": ""})", "", ""},
        TApplyCase{
            R"({"Mainboard": "Vielleicht"})", "",
            "Mainboard: „Vielleicht“ abgelehnt: erlaubt sind Ja, J, Yes, Y oder Nein, No, N"},
        TApplyCase{R"({"Diagnose COMX": true})", "",
                   "Diagnose COMX: true abgelehnt: true und false nur bei Schlüsseln mit Ja oder "
                   "Nein, sonst den Wert als Text in Anführungszeichen angeben"},
        TApplyCase{R"({"Diagnose COMX": 1016})", "",
                   "Diagnose COMX: 1016 (eine Zahl) abgelehnt: den Wert als Text in "
                   "Anführungszeichen angeben (\"\" für leer)"},
        TApplyCase{R"({"Höchster Bildschirmmodus": 2})", "",
                   "Höchster Bildschirmmodus: 2 (eine Zahl) abgelehnt: den Wert als Text in "
                   "Anführungszeichen angeben (\"\" für leer)"},
        TApplyCase{R"({"DATEINAME1": null})", "",
                   "DATEINAME1: null (kein Wert) abgelehnt: den Wert als Text in "
                   "Anführungszeichen angeben (\"\" für leer)"},
        TApplyCase{"{\"DATEINAME1\": \"" + std::string(300, 'A') + "\"}", "",
                   "DATEINAME1: „" + std::string(80, 'A') + "…“ abgelehnt: höchstens 242 Zeichen"},
        TApplyCase{R"({"Mainboard": {"a": 1}})", "",
                   "Mainboard: {\"a\":1} (ein Objekt) abgelehnt: den Wert als Text in "
                   "Anführungszeichen angeben (\"\" für leer)"}),
    [](const testing::TestParamInfo<TApplyCase>& info) {
        // The index keeps rows apart whose first 40 characters are alike, and the cut keeps the
        // 300-letter row from making a huge name.
        return CaseName(info.index, {info.param.Json.substr(0, 40)});
    });

}  // namespace
