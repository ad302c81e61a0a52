// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ini_format.h"
#include "config/ini_layout.h"
#include "tests/support/golden_text.h"
#include "tests/support/key_line_number.h"
#include "tests/support/temp_dir.h"

namespace {

// Checks the bytes the writer makes from settings, against golden files and for single values.
// SplitCrLf cuts a file into lines, and LineOf then finds a key by its place in the layout, which
// works because the writer puts out one line for each layout line. The golden files are compared
// byte for byte, or written anew when regeneration is on, and their shape is tested separately so
// that a wrong regeneration does not pass unnoticed. The remaining tests change single settings
// and look at the lines that result.
std::string Golden(const char* name) {
    return ReadBytes(std::string(ZUX_CONFIG_GOLDEN_DIR) + "/" + name);
}

// Splits at CR LF; false when a CR or LF stands anywhere else or the bytes
// do not end with CR LF.
bool SplitCrLf(const std::string& bytes, std::vector<std::string>& lines) {
    // The caller's vector is reused, so old lines must go even when the input is empty.
    lines.clear();
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            // The lines found so far stay in the vector. LineOf and FirstDifference ignore the
            // result and work with them.
            return false;
        }
        std::string line = bytes.substr(start, end - start);
        // The pair cannot occur inside the piece, but a single CR or LF can: "a\r\r\n" leaves
        // "a\r" and is refused.
        if (line.find_first_of("\r\n") != std::string::npos) {
            return false;
        }
        lines.push_back(std::move(line));
        start = end + 2;
    }
    return true;
}

// The line of the file at the place of the key's line in the layout.
std::string LineOf(const std::string& bytes, std::string_view keyCp437) {
    std::vector<std::string> lines;
    SplitCrLf(bytes, lines);
    // Counts from 1, hence the subtraction below. A number outside the file yields an empty
    // string, which makes the caller's comparison fail instead of reading past the end.
    const size_t number = KeyLineNumber(keyCp437);
    return number >= 1 && number <= lines.size() ? lines[number - 1] : std::string();
}

// How many lines of the layout are of one of the kinds.
std::ptrdiff_t LinesOfKind(std::initializer_list<TLineKind> kinds) {
    // The result is signed like that of std::count_if, so the two can be compared and subtracted
    // without casts.
    return std::count_if(IniLayout().begin(), IniLayout().end(), [&](const TIniLine& line) {
        return std::find(kinds.begin(), kinds.end(), line.Kind) != kinds.end();
    });
}

TSettings Cleared() {
    TSettings s;
    ClearSettings(s);
    return s;
}

TSettings WithDefaults() {
    // The defaults are laid over cleared settings, the same order as in the command-line tests.
    TSettings s = Cleared();
    SetDefaults(s);
    return s;
}

// Where two files first differ: the line number and both lines.
std::string FirstDifference(const std::string& golden, const std::string& written) {
    std::vector<std::string> a;
    std::vector<std::string> b;
    SplitCrLf(golden, a);
    SplitCrLf(written, b);
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return " from line " + std::to_string(i + 1) + ": golden \"" + (i < a.size() ? a[i] : "(end)") +
           "\", written \"" + (i < b.size() ? b[i] : "(end)") + "\"";
}

// The golden files are the writer's output, reviewed: scripts/golden
// writes them anew when the layout changes on purpose.
TEST(IniFormatTest, WriterMatchesTheGoldenFiles) {
    const std::pair<const char*, std::string> files[] = {
        {"cleared.ini", FormatIniFile(Cleared())},
        {"defaults.ini", FormatIniFile(WithDefaults())},
    };
    for (const auto& [name, bytes] : files) {
        // In this mode the file is replaced and nothing is compared, so the test says nothing
        // about the old content.
        if (RegeneratingGolden()) {
            // Binary mode keeps the CR LF pairs as the writer made them.
            std::ofstream(std::string(ZUX_CONFIG_GOLDEN_DIR) + "/" + name, std::ios::binary)
                << bytes;
        } else {
            // Comparing inside EXPECT_TRUE keeps gtest from printing both whole files; the message
            // shows the first differing line instead.
            EXPECT_TRUE(bytes == Golden(name))
                << name << " differs from what the writer writes"
                << FirstDifference(Golden(name), bytes)
                << "; if the change is meant, run scripts/golden and commit the diff it shows";
        }
    }
}

// The golden files themselves, against the shape of the file.
TEST(IniFormatTest, GoldenFilesHaveTheFileShape) {
    for (const char* name : {"cleared.ini", "defaults.ini"}) {
        SCOPED_TRACE(name);
        const std::string bytes = Golden(name);
        std::vector<std::string> lines;
        // Must stop here on failure, because the checks below index into the lines.
        ASSERT_TRUE(SplitCrLf(bytes, lines));
        ASSERT_EQ(lines.size(), IniLayout().size());
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.starts_with(';'); }),
                  LinesOfKind({TLineKind::Header, TLineKind::Comment}));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string()),
                  LinesOfKind({TLineKind::Empty}));
        // Comment lines may contain an equals sign too, so they are left out before looking for
        // one.
        EXPECT_EQ(static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                                    [](const std::string& l) {
                                                        return !l.empty() && l[0] != ';' &&
                                                               l.find('=') != std::string::npos;
                                                    })),
                  IniKeyLines().size());
        EXPECT_EQ(lines[0], ";ZENTROVAXIS KONFIGURATIONSDATEI AB VERSION 2.80");
        EXPECT_EQ(lines[0].size(), 48u);
        // The version is the last four of the 48 characters, from offset 44.
        EXPECT_EQ(lines[0].substr(44), "2.80");
        // Key lines where the layout puts them, and exact CP437 letters (ö,
        // ü, ä, ß, Ü) in comments and keys.
        const auto holds = [&](const std::string& line) {
            // For comment lines, which have no key that LineOf could look up.
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        // The literal is split because a hex escape takes in every hex digit that follows: "\x94c"
        // would be read as one character. Where the next letter is no hex digit, as in
        // "M\x94gliche", no split is needed.
        EXPECT_EQ(LineOf(bytes,
                         "H\x94"
                         "chster Bildschirmmodus"),
                  "H\x94"
                  "chster Bildschirmmodus=1");
        // Key names are padded with dots to a common width here: DATEINAME1 takes two and
        // DATEINAME10 one, 12 characters each.
        EXPECT_EQ(LineOf(bytes, "DATEINAME1.."), "DATEINAME1..=");
        EXPECT_EQ(LineOf(bytes, "DATEINAME10."), "DATEINAME10.=");
        EXPECT_EQ(LineOf(bytes, "Diagnose COMX.."), "Diagnose COMX..=XXXX");
        EXPECT_EQ(LineOf(bytes, "Diagnose LPTX.."), "Diagnose LPTX..=XXXX");
        EXPECT_EQ(LineOf(bytes, "Dump angepasst."), "Dump angepasst.=XXXX,XXXX-XXXX");
        EXPECT_TRUE(holds(";M\x94gliche Variationen sind:"));
        // Cut after the equals sign, at 32 characters, because the value differs between the two
        // files: Nein when cleared, Ja by default.
        EXPECT_EQ(LineOf(bytes,
                         "Monitor \x81"
                         "ber VESA-DDC ermitteln")
                      .substr(0, 32),
                  "Monitor \x81"
                  "ber VESA-DDC ermitteln=");
        EXPECT_TRUE(holds(";Sie wissen, da\xE1 der Monitor auch alle Modi unterst\x81tzt."));
        EXPECT_EQ(LineOf(bytes,
                         "Netzwerk-\x9A"
                         "berbl")
                      .substr(0, 16),
                  "Netzwerk-\x9A"
                  "berbl=");
        EXPECT_EQ(LineOf(bytes, "Ger\x84tetreiber..").substr(0, 16), "Ger\x84tetreiber..=");
        EXPECT_TRUE(holds("; Men\x81 Benchmark"));
    }
}

TEST(IniFormatTest, ClearedWritesNeinEverywhereAndDefaultsOnlyEightNein) {
    std::vector<std::string> cleared;
    std::vector<std::string> defaults;
    ASSERT_TRUE(SplitCrLf(Golden("cleared.ini"), cleared));
    ASSERT_TRUE(SplitCrLf(Golden("defaults.ini"), defaults));
    // Skips comment lines, whose text could end in the same words.
    auto endsWith = [](const std::string& line, const char* value) {
        return line[0] != ';' && line.ends_with(value);
    };
    std::vector<std::string> neinKeys;
    for (size_t i = 0; i < defaults.size(); ++i) {
        if (defaults[i].empty()) {
            continue;
        }
        // Collected in file order, which the expected list below has to follow.
        if (endsWith(defaults[i], "=Nein")) {
            neinKeys.push_back(defaults[i]);
        }
        // Every yes/no key of the cleared file reads Nein, in the same line.
        if (endsWith(defaults[i], "=Ja") || endsWith(defaults[i], "=Nein")) {
            // Keeps the equals sign: "GravisUltrasound=Nein" gives "GravisUltrasound=", to which
            // "Nein" is added. Using the same index in both files relies on their having the same
            // number of lines, which the shape test checks.
            const std::string key = defaults[i].substr(0, defaults[i].rfind('=') + 1);
            EXPECT_EQ(cleared[i], key + "Nein");
        } else {
            // Comments, addresses, file names and the screen mode must be the same in both files.
            EXPECT_EQ(cleared[i], defaults[i]);
        }
    }
    const std::vector<std::string> expected = {
        "PCI-Register im Report=Nein", "DMI-Angaben im Programm verwenden=Nein",
        "DMI-Dump im Report=Nein",     "GravisUltrasound=Nein",
        "BIOS 2000-Test.=Nein",        "Frequenzmessung=Nein",
        "Dump C-Bereich.=Nein",        "Dump F-Bereich.=Nein",
    };
    EXPECT_EQ(neinKeys, expected);
    // The yes/no keys not listed above must all read Ja, so a new key of this kind has to be
    // either Ja by default or added to the list.
    EXPECT_EQ(std::count_if(defaults.begin(), defaults.end(),
                            [&](const std::string& l) { return !l.empty() && endsWith(l, "=Ja"); }),
              LinesOfKind({TLineKind::YesNo}) - static_cast<std::ptrdiff_t>(expected.size()));
}

TEST(IniFormatTest, ValuesAreRenderedPerKind) {
    TSettings s = Cleared();
    // Stored from 0 but written from 1, so 2 appears as 3 and the cleared 0 as 1.
    s.ScreenModeLimit = 2;
    s.GraphicsOpts = 0x0002;  // only "Grafikchipsatzerkennung"
    // The array counts from 0 and the keys from 1: element 2 is DATEINAME3.
    s.ExtraFileNames[2] = "C:\\AUTOEXEC.BAT";
    // Eight characters too many. "DATEINAME10.=" takes 13, and 13 + 242 gives the full line of
    // 255.
    s.ExtraFileNames[9] = std::string(250, 'N');
    const std::string bytes = FormatIniFile(s);
    EXPECT_EQ(LineOf(bytes, "Grafikkartenerkennung"), "Grafikkartenerkennung=Nein");
    EXPECT_EQ(LineOf(bytes, "Grafikchipsatzerkennung"), "Grafikchipsatzerkennung=Ja");
    EXPECT_EQ(LineOf(bytes,
                     "H\x94"
                     "chster Bildschirmmodus"),
              "H\x94"
              "chster Bildschirmmodus=3");
    EXPECT_EQ(LineOf(bytes, "DATEINAME3.."), "DATEINAME3..=C:\\AUTOEXEC.BAT");
    // A name longer than 242 characters keeps 242, the line 255.
    EXPECT_EQ(LineOf(bytes, "DATEINAME10."), "DATEINAME10.=" + std::string(242, 'N'));

    // Unused high bits never show: 0xFFFF writes as the used bits alone.
    TSettings all = WithDefaults();
    TSettings used = all;
    // These masks keep the low 4, 7, 3 and 2 bits. A newly used bit needs its mask widened here,
    // or the two files will differ.
    used.GraphicsOpts = 0x000F;
    used.PnpReport = 0x007F;
    used.HardwareReport.Mainboard = 0x0007;
    used.OtherReport = 0x0003;
    EXPECT_EQ(FormatIniFile(all), FormatIniFile(used));
    // Writing twice must give the same bytes, so the writer may not depend on an earlier call.
    EXPECT_EQ(FormatIniFile(all), FormatIniFile(all));
}

TEST(IniFormatTest, LineBreakingBytesNeverReachAFileNameLine) {
    TSettings s = Cleared();
    // Written as it is, the CR and LF would start a new line that looks like a real setting, and
    // 0x1A is the DOS end-of-file character. All three are dropped without a substitute, which
    // joins the pieces into one name.
    s.ExtraFileNames[0] =
        "C:\\A\rGrafikkartenerkennung=Ja\nB\x1A"
        "C.TXT";
    const std::string bytes = FormatIniFile(s);
    EXPECT_EQ(LineOf(bytes, "DATEINAME1.."), "DATEINAME1..=C:\\AGrafikkartenerkennung=JaBC.TXT");
    std::vector<std::string> lines;
    ASSERT_TRUE(SplitCrLf(bytes, lines));
    // No line was added, so every key still stands at its place in the layout.
    EXPECT_EQ(lines.size(), IniLayout().size());
}

TEST(IniFormatTest, YesNoTextLooksAtOneBit) {
    // 0x0008 has only bit 3 set, and 0xFFF7 has every bit but that one, so neighbouring bits
    // cannot influence the answer.
    EXPECT_EQ(YesNoText(0x0008, 3), "Ja");
    EXPECT_EQ(YesNoText(0xFFF7, 3), "Nein");
    // The bit number wraps at 16: 19 stands for bit 3.
    EXPECT_EQ(YesNoText(0x0008, 19), "Ja");
}

// Shared by the port and the dump test: the two stored texts and what the file must show for them.
struct TAddressCase {
    const char* Kept;
    const char* Field;
    const char* Written;
};

TEST(IniFormatTest, PortAddressChoice) {
    // The choice comes first and the check second. Kept text wins unless it is empty or exactly
    // the placeholder; only then is the field used. The chosen text is then normalised, or
    // replaced by the placeholder if invalid, so a bad kept text is not rescued by a good field:
    // "zz" with "02E8" writes "XXXX".
    const TAddressCase cases[] = {
        {"03F8", "XXXX", "03F8"},  // kept text first
        {"XXXX", "02E8", "02E8"},  // placeholder kept: the field
        {"", "", "XXXX"},
        {"", "02E8", "02E8"},
        {"03F8", "02E8", "03F8"},
        {"XXXX", "XXXX", "XXXX"},
        {"zz", "02E8", "XXXX"},  // invalid kept text: placeholder, never
                                 // "zz"
        {"", "zz", "XXXX"},
        {"3f8", "", "03F8"},       // valid but unchecked: normalised
        {"xxxx", "02E8", "XXXX"},  // not exactly the placeholder, but "not set"
        {"12345", "", "XXXX"},
    };
    for (const TAddressCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Kept << " / " << c.Field);
        EXPECT_EQ(PortTextToWrite(c.Kept, c.Field), c.Written);
        TSettings s = Cleared();
        // Both ports get the same texts, which shows that COM and LPT follow one rule.
        s.ComXAddrKept = c.Kept;
        s.ComXAddr = c.Field;
        s.LptXAddrKept = c.Kept;
        s.LptXAddr = c.Field;
        const std::string bytes = FormatIniFile(s);
        EXPECT_EQ(LineOf(bytes, "Diagnose COMX.."), std::string("Diagnose COMX..=") + c.Written);
        EXPECT_EQ(LineOf(bytes, "Diagnose LPTX.."), std::string("Diagnose LPTX..=") + c.Written);
    }
    // The choice alone does not judge the text: "zz" passes through here, and PortTextToWrite is
    // what turns it into the placeholder.
    EXPECT_EQ(ChooseAddressText("zz", "02E8", "XXXX"), "zz");
}

TEST(IniFormatTest, DumpRangeChoice) {
    // The same rule with the longer placeholder. A kept range that ends below its start,
    // "C000,2000-1000", writes the placeholder even though the field holds a valid range.
    const TAddressCase cases[] = {
        {"C000,0000-1000", "XXXX,XXXX-XXXX", "C000,0000-1000"},
        {"XXXX,XXXX-XXXX", "D000,0000-8000", "D000,0000-8000"},
        {"", "", "XXXX,XXXX-XXXX"},
        {"c000,0-fff", "", "C000,0000-0FFF"},
        {"C000,2000-1000", "D000,0000-8000", "XXXX,XXXX-XXXX"},
        {"C000-1000,2000", "", "XXXX,XXXX-XXXX"},
        {"nonsense", "", "XXXX,XXXX-XXXX"},
    };
    for (const TAddressCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Kept << " / " << c.Field);
        TSettings s = Cleared();
        s.CustomDumpKept = c.Kept;
        s.CustomDump = c.Field;
        // Only the written line is compared, so this covers the choice, the check and the
        // normalising together.
        EXPECT_EQ(LineOf(FormatIniFile(s), "Dump angepasst."),
                  std::string("Dump angepasst.=") + c.Written);
    }
}

}  // namespace
