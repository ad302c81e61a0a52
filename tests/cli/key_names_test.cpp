// SPDX-License-Identifier: MIT
#include "config/key_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/ini_layout.h"
#include "tests/support/case_name.h"
#include "text/edit_distance.h"

namespace {

struct TKeyCase {
    std::string Typed;
    std::string Label;    // of the key found, "" when none
    std::string Nearest;  // suggested when none
};

class KeyNamesTest : public testing::TestWithParam<TKeyCase> {};

TEST_P(KeyNamesTest, FindsTheKeyTheReaderWouldMatch) {
    const TKeyCase& c = GetParam();
    const TKeyMatch match = FindKey(c.Typed);
    // An empty Label marks a row where no key may be found. Nearest is compared in those rows
    // alone.
    if (c.Label.empty()) {
        EXPECT_FALSE(match.Index.has_value());
        EXPECT_EQ(match.Nearest, c.Nearest);
    } else {
        ASSERT_TRUE(match.Index.has_value());
        // Compares labels instead of index numbers, so a row does not depend on where its key
        // stands in the file.
        EXPECT_EQ(KeyLabel(IniKeyLines()[*match.Index]), c.Label);
    }
}

// ctest lists each row by its place and its words.
std::string Named(const testing::TestParamInfo<TKeyCase>& info) {
    return CaseName(info.index, {info.param.Typed});
}

// Case and trailing dots are forgiven, inner blanks are not: "Log. Laufwerke" with one blank
// merely gets the key with two suggested. Empty input and bytes that are no UTF-8 get no
// suggestion.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyNamesTest,
    testing::Values(
        TKeyCase{"Mainboard", "Mainboard", ""}, TKeyCase{"MAINBOARD......", "Mainboard", ""},
        TKeyCase{"mainboard", "Mainboard", ""}, TKeyCase{"mainboard.", "Mainboard", ""},
        // German upper-casing of the UTF-8 key against the CP437 file.
        TKeyCase{"monitor über vesa-ddc ermitteln", "Monitor über VESA-DDC ermitteln", ""},
        TKeyCase{"MONITOR ÜBER VESA-DDC ERMITTELN", "Monitor über VESA-DDC ermitteln", ""},
        TKeyCase{"smartdrive während benchmark abschalten",
                 "SmartDrive während Benchmark abschalten", ""},
        TKeyCase{"Log.  Laufwerke", "Log.  Laufwerke", ""},
        TKeyCase{"dateiname1", "DATEINAME1", ""}, TKeyCase{"DATEINAME10.", "DATEINAME10", ""},
        TKeyCase{"Datei10", "Datei10", ""}, TKeyCase{"diagnose comx", "Diagnose COMX", ""},
        TKeyCase{"Dump angepasst.", "Dump angepasst", ""}, TKeyCase{"Mainbord", "", "Mainboard"},
        TKeyCase{"Monitor uber VESA-DDC ermitteln", "", "Monitor über VESA-DDC ermitteln"},
        TKeyCase{"Mainboard=Ja", "", "Mainboard"}, TKeyCase{"", "", ""},
        TKeyCase{"Log. Laufwerke", "", "Log.  Laufwerke"}, TKeyCase{"\xFF\xFE", "", ""},
        // Two letters swapped count as one slip.
        TKeyCase{"CPUDI", "", "CPUID"}),
    Named);

// The lookup drops the padding; the keys must stay apart without it.
TEST(KeyNamesTest, TheKeysAreUniqueWithoutCaseAndPadding) {
    std::set<std::string> seen;
    for (const TIniLine& line : IniKeyLines()) {
        const TKeyMatch match = FindKey(KeyLabel(line));
        ASSERT_TRUE(match.Index.has_value()) << KeyLabel(line);
        EXPECT_EQ(&IniKeyLines()[*match.Index], &line) << KeyLabel(line);
        seen.insert(KeyLabel(line));
    }
    EXPECT_EQ(seen.size(), IniKeyLines().size());
}

// The bounded distance that the lookup uses stops early; below its limit it
// must say what the whole table says, above it only that it is more.
TEST(KeyNamesTest, BoundedDistanceAgreesWithTheWholeTable) {
    std::vector<std::string> words{
        "",          "A",         "AB",       "BA",          "CPUID",         "CPUDI",
        "MAINBOARD", "MAINBAORD", "MAINBORD", "XMAINBOARDX", "DIAGNOSE COMX", "DIAGNOSE LPTX"};
    for (const TIniLine& line : IniKeyLines()) {
        words.emplace_back(line.Text.UpperCase());
    }
    words.push_back(std::string(100, 'A'));
    words.push_back(std::string(99, 'A') + "B");
    for (const std::string& a : words) {
        for (const std::string& b : words) {
            const size_t whole = EditDistance(a, b);
            for (size_t limit : {0u, 1u, 2u, 3u, 5u, 8u}) {
                ASSERT_EQ(EditDistanceWithin(a, b, limit), std::min(whole, limit + 1))
                    << a << " / " << b << " within " << limit;
            }
        }
    }
}

}  // namespace
