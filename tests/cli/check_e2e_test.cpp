// SPDX-License-Identifier: MIT
// `zux check` through the real binary on files edited by hand: one fixture
// line each, the exact report and the exit code.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/cli/ini_bytes.h"
#include "tests/support/key_line_number.h"
#include "tests/support/temp_dir.h"

namespace {

// Where line `number` (from 1) of the default file starts.
size_t LineStart(const std::string& bytes, unsigned number) {
    // Walks over number - 1 line ends: for 1 the loop doesn't run and the result is 0, for 3 it
    // skips two. The number may be at most one past the last line, which gives the end of the
    // bytes when the last line has its line end.
    size_t at = 0;
    for (unsigned n = 1; n < number; ++n) {
        // The 2 steps over CR and LF to the first byte of the next line.
        at = bytes.find("\r\n", at) + 2;
    }
    return at;
}

// The default file with line `number` replaced by `line` (CP437 bytes).
std::string Replaced(unsigned number, const std::string& line) {
    // A copy of its own, so the cases can't change one another's bytes.
    std::string bytes = DefaultBytes();
    const size_t from = LineStart(bytes, number);
    // The length stops before the CR, so the old line end stays. Pass the line without one; the
    // numbers of the lines below don't change.
    bytes.replace(from, bytes.find("\r\n", from) - from, line);
    return bytes;
}

// The default file with `line` put in before line `number`.
std::string Inserted(unsigned number, const std::string& line) {
    std::string bytes = DefaultBytes();
    // Adds the line end itself and pushes line `number` and those after it down by one. That is
    // why the case Twice, which inserts at 3, expects the old Mainboard line at kMainboardLine +
    // 1. With kEndLine the new line goes behind the last one.
    bytes.insert(LineStart(bytes, number), line + "\r\n");
    return bytes;
}

// Takes the line out together with its line end, so the lines after it move up by one and no empty
// line is left.
std::string Removed(unsigned number) {
    std::string bytes = DefaultBytes();
    const size_t from = LineStart(bytes, number);
    // erase wants a length: the position of the CR, plus 2 for CR and LF, minus the start.
    bytes.erase(from, bytes.find("\r\n", from) + 2 - from);
    return bytes;
}

// The lines of the default file the cases edit, by their keys.
const unsigned kScreenModeLine =
    static_cast<unsigned>(KeyLineNumber("H\x94"
                                        "chster Bildschirmmodus"));
// Keys are looked up as the file spells them, with the padding dots: DATEINAME1.. has 12
// characters, Mainboard...... has 15. Looking them up keeps the expected line numbers in step with
// the layout.
const unsigned kName1Line = static_cast<unsigned>(KeyLineNumber("DATEINAME1.."));
const unsigned kName2Line = static_cast<unsigned>(KeyLineNumber("DATEINAME2.."));
// The yes/no cases edit this line. Its default value is Ja, while the reader falls back to Nein
// when it finds no usable line, so the two can be told apart in a report.
const unsigned kMainboardLine = static_cast<unsigned>(KeyLineNumber("Mainboard......"));
const unsigned kCpuidLine = static_cast<unsigned>(KeyLineNumber("CPUID.........."));
// The two port lines show the limits of an address: 3f8 passes without a finding, 2X8 is read as
// XXXX, and an empty value becomes 0000 instead of XXXX.
const unsigned kComLine = static_cast<unsigned>(KeyLineNumber("Diagnose COMX.."));
const unsigned kLptLine = static_cast<unsigned>(KeyLineNumber("Diagnose LPTX.."));
// The case CtrlZ ends this line with byte 0x1A and expects 34 unread bytes: 2 for the line end
// here, then 16 for "Dump angepasst.=", 14 for XXXX,XXXX-XXXX and 2 for the last line end. A
// change to the last line of the default file changes that number.
const unsigned kDumpFLine = static_cast<unsigned>(KeyLineNumber("Dump F-Bereich."));
// A range is padded and cut to 4 digits a part: C000,0-fff passes without a finding, C0000,0-FFFF
// is read as C000,0000-FFFF and reported. The start must be below the end.
const unsigned kDumpLine = static_cast<unsigned>(KeyLineNumber("Dump angepasst."));
// Past the last line.
const unsigned kEndLine = static_cast<unsigned>(IniLayout().size() + 1);

// "x.ini:N" for a line of x.ini.
std::string At(unsigned line) {
    // The report names the file as typed after -f, so there is no temp directory in the expected
    // text.
    return "x.ini:" + std::to_string(line);
}

// One edited file and the whole report on it. In the table Exit is 1 exactly where Codes has
// entries, so rows without findings can leave Codes to its default.
struct TCheckCase {
    std::string Name;
    std::string Bytes;  // of x.ini
    // Put behind "check -f x.ini" in both runs.
    std::vector<std::string> Options;
    int Exit;
    std::string Out;  // exact; each line "x.ini:..."
    // The code of each finding, as --json gives them beside the same texts.
    std::vector<std::string> Codes = {};
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// TCheckCase. Without it a failing row would print the raw bytes of the struct instead of its
// name.
void PrintTo(const TCheckCase& c, std::ostream* os) {
    *os << c.Name;
}

// googletest builds a new fixture for each row, so each gets its own directory and never meets the
// x.ini of another.
class CheckTable : public testing::TestWithParam<TCheckCase> {
  protected:
    TTempDir temp_;
};

// Runs check twice on the same file, as text and as JSON, and holds both against the one expected
// report. A finding that turns up in only one of the two forms fails the row.
TEST_P(CheckTable, ReportsWhatTheReaderMakesOfTheFile) {
    const TCheckCase& c = GetParam();
    WriteBytes(temp_.File("x.ini"), c.Bytes);
    std::vector<std::string> args = {"check", "-f", "x.ini"};
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    // The directory goes along as the place to run in, which lets the relative name x.ini find the
    // file just written.
    const TCliRun r = RunZux(args, temp_.Path().string());
    EXPECT_EQ(r.Out, c.Out);
    EXPECT_EQ(r.ExitCode, c.Exit);
    // Findings belong to standard output even with exit code 1; standard error stays empty.
    EXPECT_EQ(r.Err, "");
    // check must not write to the file. Comparing here also makes sure the JSON run below starts
    // from the same bytes.
    EXPECT_EQ(ReadBytes(temp_.File("x.ini")), c.Bytes);

    // Added to the same list, so the second run differs from the first in this option alone.
    args.push_back("--json");
    const TCliRun json = RunZux(args, temp_.Path().string());
    EXPECT_EQ(json.ExitCode, c.Exit);
    // parse throws on output that is not one JSON value, which fails the test.
    const nlohmann::json object = nlohmann::json::parse(json.Out);
    std::vector<std::string> codes;
    // The text report is put together again from the JSON fields, so that Out serves for both
    // forms.
    std::string lines;
    for (const nlohmann::json& finding : object.at("findings")) {
        codes.push_back(finding.at("code"));
        lines += "x.ini" + (finding.at("line").is_null() ? "" : ":" + finding.at("line").dump()) +
                 ": " + finding.at("text").get<std::string>() + "\n";
    }
    // The order counts too: Misspelled expects the unknown key before the key that is missing
    // because of it.
    EXPECT_EQ(codes, c.Codes);
    EXPECT_EQ(lines, c.Out);
}

// 16 characters up to and including the equals sign; a case adds its value directly behind.
const std::string kMainboard = "Mainboard......=";
// Fits only where no other valid Mainboard line is left, since it says that Nein is read.
// TwiceLastIgnored writes out its own text, because there the earlier line still gives Ja.
const std::string kWords =
    " ist keines der Wörter Ja, J, Yes, Y, Nein, No, N; die Zeile wird "
    "übergangen, gelesen wird „Nein“\n";

// `shown` is the value as the report prints it, not as the file has it: a tab in the file is
// expected as a backslash and a t. Blanks before or behind the word stay visible inside the
// quotes.
std::string YesNo(const std::string& shown) {
    return At(kMainboardLine) + ": Schlüssel „Mainboard“: Wert „" + shown + "“" + kWords;
}

// Rows are built from the default bytes and one edit, so a finding can be traced to that edit. The
// lambda at the end makes Name the test's name, so names must be unique and made of letters,
// digits and underscores. A row without --alle that expects nothing shows what the reader silently
// accepts; the same kind of edit with --alle shows what the next save would change.
INSTANTIATE_TEST_SUITE_P(
    HandEdited, CheckTable,
    testing::Values(
        TCheckCase{"Defaults", DefaultBytes(), {}, 0, ""},
        // Only normalised by the reader: letter case, leading zeros.
        TCheckCase{"LowerCaseWord", Replaced(kMainboardLine, "mainboard......=ja"), {}, 0, ""},
        TCheckCase{"ShortWord", Replaced(kMainboardLine, "MAINBOARD......=y"), {}, 0, ""},
        TCheckCase{"ShortPort", Replaced(kComLine, "diagnose comx..=3f8"), {}, 0, ""},
        TCheckCase{"ShortDump", Replaced(kDumpLine, "Dump angepasst.=c000,0-fff"), {}, 0, ""},
        TCheckCase{"LowerPlaceholder", Replaced(kLptLine, "Diagnose LPTX..=xxxx"), {}, 0, ""},
        TCheckCase{
            "LowerFileName", Replaced(kName1Line, "dateiname1..=c:\\autoexec.bat"), {}, 0, ""},
        TCheckCase{"OwnComment", Inserted(3, ";von Hand geändert"), {}, 0, ""},
        // --alle: also what the next save does not keep as it stands.
        TCheckCase{"OwnCommentAll",
                   Inserted(3, ";von Hand geändert"),
                   {"--alle"},
                   1,
                   "x.ini:3: Die Zeile wird beim nächsten Speichern nicht übernommen\n",
                   {"line-dropped"}},
        TCheckCase{"LowerCaseWordAll",
                   Replaced(kMainboardLine, "mainboard......=j"),
                   {"--alle"},
                   1,
                   At(kMainboardLine) + ": Die Zeile wird beim nächsten Speichern als "
                                        "„Mainboard......=Ja“ geschrieben\n",
                   {"line-rewritten"}},
        TCheckCase{"DefaultsAll", DefaultBytes(), {"--alle"}, 0, ""},
        // Yes/no values that are none of the reader's words.
        TCheckCase{"BlankAfterValue",
                   Replaced(kMainboardLine, kMainboard + "Ja "),
                   {},
                   1,
                   YesNo("Ja "),
                   {"bad-yes-no"}},
        TCheckCase{"BlankAfterEquals",
                   Replaced(kMainboardLine, kMainboard + " Ja"),
                   {},
                   1,
                   YesNo(" Ja"),
                   {"bad-yes-no"}},
        TCheckCase{"TabAfterValue",
                   Replaced(kMainboardLine, kMainboard + "Ja\t"),
                   {},
                   1,
                   YesNo("Ja\\t"),
                   {"bad-yes-no"}},
        TCheckCase{"CommentAfterValue",
                   Replaced(kMainboardLine, kMainboard + "Ja;x"),
                   {},
                   1,
                   YesNo("Ja;x"),
                   {"bad-yes-no"}},
        TCheckCase{"OtherWord",
                   Replaced(kMainboardLine, kMainboard + "Vielleicht"),
                   {},
                   1,
                   YesNo("Vielleicht"),
                   {"bad-yes-no"}},
        TCheckCase{
            "Digit", Replaced(kMainboardLine, kMainboard + "1"), {}, 1, YesNo("1"), {"bad-yes-no"}},
        TCheckCase{
            "EmptyValue", Replaced(kMainboardLine, kMainboard), {}, 1, YesNo(""), {"bad-yes-no"}},
        // Values the reader changes or replaces.
        TCheckCase{"ScreenMode",
                   Replaced(kScreenModeLine,
                            "H\x94"
                            "chster Bildschirmmodus=4"),
                   {},
                   1,
                   At(kScreenModeLine) +
                       ": Schlüssel „Höchster Bildschirmmodus“: Wert „4“ ist nicht 1, 2 "
                       "oder 3 und wird als „1“ gelesen\n",
                   {"bad-screen-mode"}},
        TCheckCase{"PortWithBlank",
                   Replaced(kComLine, "Diagnose COMX..=3F8 "),
                   {},
                   1,
                   At(kComLine) +
                       ": Schlüssel „Diagnose COMX“: Wert „3F8 “ ist keine Adresse aus "
                       "bis zu 4 Hex-Stellen und wird als „XXXX“ (nicht gesetzt) gelesen\n",
                   {"bad-address"}},
        TCheckCase{"PortWithX",
                   Replaced(kLptLine, "Diagnose LPTX..=2X8"),
                   {},
                   1,
                   At(kLptLine) + ": Schlüssel „Diagnose LPTX“: Wert „2X8“ wird als „XXXX“ "
                                  "(nicht gesetzt) gelesen\n",
                   {"address-not-set"}},
        TCheckCase{"EmptyPort",
                   Replaced(kComLine, "Diagnose COMX..="),
                   {},
                   1,
                   At(kComLine) + ": Schlüssel „Diagnose COMX“: Der leere Wert wird als Adresse "
                                  "„0000“ gelesen, nicht als „XXXX“ (nicht gesetzt)\n",
                   {"empty-address"}},
        TCheckCase{"DumpMalformed",
                   Replaced(kDumpLine, "Dump angepasst.=C000,0000"),
                   {},
                   1,
                   At(kDumpLine) +
                       ": Schlüssel „Dump angepasst“: Wert „C000,0000“ ist kein Bereich "
                       "SEGMENT,START-ENDE aus je bis zu 4 Hex-Stellen und wird als "
                       "„XXXX,XXXX-XXXX“ (nicht gesetzt) gelesen\n",
                   {"bad-dump-range"}},
        TCheckCase{"DumpBackwards",
                   Replaced(kDumpLine, "Dump angepasst.=C000,8000-4000"),
                   {},
                   1,
                   At(kDumpLine) +
                       ": Schlüssel „Dump angepasst“: Wert „C000,8000-4000“: Der "
                       "Start-Offset ist nicht kleiner als der End-Offset, gelesen wird "
                       "„XXXX,XXXX-XXXX“ (nicht gesetzt)\n",
                   {"dump-backwards"}},
        TCheckCase{"DumpCut",
                   Replaced(kDumpLine, "Dump angepasst.=C0000,0-FFFF"),
                   {},
                   1,
                   At(kDumpLine) + ": Schlüssel „Dump angepasst“: Wert „C0000,0-FFFF“ wird als "
                                   "„C000,0000-FFFF“ gelesen\n",
                   {"dump-cut"}},
        TCheckCase{"DumpWithX",
                   Replaced(kDumpLine, "Dump angepasst.=F000,X-1"),
                   {},
                   1,
                   At(kDumpLine) + ": Schlüssel „Dump angepasst“: Wert „F000,X-1“ wird als "
                                   "„XXXX,XXXX-XXXX“ (nicht gesetzt) gelesen\n",
                   {"dump-not-set"}},
        TCheckCase{"LongFileName",
                   Replaced(kName2Line, "DATEINAME2..=C:\\" + std::string(250, 'A')),
                   {},
                   1,
                   At(kName2Line) +
                       ": Schlüssel „DATEINAME2“: Die Zeile ist länger als 255 Zeichen, "
                       "vom Dateinamen werden nur die ersten 242 Zeichen gelesen\n",
                   {"file-name-cut"}},
        // Key lines the reader does not see.
        TCheckCase{"Deleted",
                   Removed(kMainboardLine),
                   {},
                   1,
                   "x.ini: Schlüssel „Mainboard“ fehlt, gelesen wird „Nein“\n",
                   {"missing-key"}},
        TCheckCase{"Misspelled",
                   Replaced(kCpuidLine, "CPUDI..........=Ja"),
                   {},
                   1,
                   At(kCpuidLine) +
                       ": Unbekannter Schlüssel „CPUDI..........“ (gemeint: „CPUID“?), die "
                       "Zeile wird übergangen\n"
                       "x.ini: Schlüssel „CPUID“ fehlt, gelesen wird „Nein“\n",
                   {"unknown-key", "missing-key"}},
        TCheckCase{"UnknownKey",
                   Inserted(3, "Farbe=blau"),
                   {},
                   1,
                   "x.ini:3: Unbekannter Schlüssel „Farbe“, die Zeile wird übergangen\n",
                   {"unknown-key"}},
        TCheckCase{"NoKeyLine",
                   Inserted(3, "Hallo"),
                   {},
                   1,
                   "x.ini:3: Die Zeile ist weder leer noch Kommentar noch Schlüsselzeile und "
                   "wird übergangen\n",
                   {"not-a-key-line"}},
        TCheckCase{"BlankBeforeEquals",
                   Inserted(3, "Mainboard...... =Nein"),
                   {},
                   1,
                   "x.ini:3: Schlüssel „Mainboard“: Leerzeichen vor „=“, die Zeile wird "
                   "übergangen\n",
                   {"blank-before-equals"}},
        TCheckCase{"WithoutDots",
                   Inserted(3, "Mainboard=Nein"),
                   {},
                   1,
                   "x.ini:3: Schlüssel „Mainboard“ steht als „Mainboard“ statt "
                   "„Mainboard......“, die Zeile wird übergangen\n",
                   {"key-padding"}},
        TCheckCase{"BlankInFront",
                   Replaced(kMainboardLine, " Mainboard......=Ja"),
                   {},
                   1,
                   At(kMainboardLine) +
                       ": Die Zeile beginnt mit einem Leerzeichen und gilt deshalb als "
                       "Kommentar; Schlüssel „Mainboard“ wird hier nicht gelesen\n"
                       "x.ini: Schlüssel „Mainboard“ fehlt, gelesen wird „Nein“\n",
                   {"indented-key", "missing-key"}},
        TCheckCase{"Twice",
                   Inserted(3, "Mainboard......=Nein"),
                   {},
                   1,
                   "x.ini:3: Schlüssel „Mainboard“ steht mehrfach (Zeilen 3, " +
                       std::to_string(kMainboardLine + 1) + "), es gilt Zeile " +
                       std::to_string(kMainboardLine + 1) + "\n",
                   {"duplicate-key"}},
        TCheckCase{"TwiceLastIgnored",
                   Inserted(kEndLine, "Mainboard......=Nein "),
                   {},
                   1,
                   At(kEndLine) + ": Schlüssel „Mainboard“: Wert „Nein “" +
                       std::string(" ist keines der Wörter Ja, J, Yes, Y, Nein, No, N; die Zeile "
                                   "wird übergangen, gelesen wird „Ja“\n") +
                       At(kEndLine) + ": Schlüssel „Mainboard“ steht mehrfach (Zeilen " +
                       std::to_string(kMainboardLine) + ", " + std::to_string(kEndLine) +
                       "), es gilt Zeile " + std::to_string(kMainboardLine) + "\n",
                   {"bad-yes-no", "duplicate-key"}},
        // Files that are no INI file, or not all of one.
        TCheckCase{"Empty",
                   "",
                   {},
                   1,
                   "x.ini: Die Datei ist leer; jede Einstellung wird mit ihrem gelöschten Wert "
                   "gelesen\n",
                   {"empty-file"}},
        TCheckCase{"PasswdLike",
                   "root:x:0:0:root:/root:/bin/bash\n",
                   {},
                   1,
                   "x.ini:1: Die Zeile ist weder leer noch Kommentar noch Schlüsselzeile und "
                   "wird übergangen\n"
                   "x.ini: Die Datei enthält keine Schlüsselzeile; jede Einstellung wird mit "
                   "ihrem gelöschten Wert gelesen\n",
                   {"not-a-key-line", "no-key-lines"}},
        TCheckCase{"Nul",
                   Replaced(2, std::string(";\0", 2)),
                   {},
                   1,
                   "x.ini:2: Die Zeile enthält das Steuerzeichen 0x00 (Spalte 2)\n",
                   {"control-byte"}},
        TCheckCase{"ControlByte",
                   Replaced(3, ";\x1B[2J"),
                   {},
                   1,
                   "x.ini:3: Die Zeile enthält das Steuerzeichen 0x1B (Spalte 2)\n",
                   {"control-byte"}},
        TCheckCase{"CtrlZ",
                   Replaced(kDumpFLine, "Dump F-Bereich.=Ja\x1A"),
                   {},
                   1,
                   At(kDumpFLine) + ": Strg+Z (Byte 0x1A) beendet hier das Lesen, die folgenden 34 "
                                    "Bytes werden nicht gelesen\n"
                                    "x.ini: Schlüssel „Dump angepasst“ fehlt, gelesen wird "
                                    "„XXXX,XXXX-XXXX“\n",
                   {"ctrl-z", "missing-key"}},
        TCheckCase{"OtherVersion",
                   Replaced(1, ";ZENTROVAXIS KONFIGURATIONSDATEI AB VERSION 2.70"),
                   {},
                   1,
                   "x.ini:1: Die Datei ist für Version 2.70, ZUX liest Version 2.80; beim Laden "
                   "bietet der Editor an, eine Datei für Version 2.80 zu erstellen "
                   "(Standardwerte, geändert durch die Zeilen der Datei)\n",
                   {"other-version"}}),
    [](const testing::TestParamInfo<TCheckCase>& info) { return info.param.Name; });

// The object of --json: the file, then each finding with its code, line,
// key and text; a clean file has an empty list, and a file that cannot be
// read is trouble (2), no finding.
TEST(CheckJson, IsOneObjectWithTheFileAndItsFindings) {
    TTempDir temp;
    // Two faults in one file give a finding with a line and one without.
    std::string bytes = Removed(kCpuidLine);  // CPUID
    // CPUID stands below Mainboard, so taking it out doesn't move this line and kMainboardLine
    // still holds for the edited bytes.
    const size_t mainboard = LineStart(bytes, kMainboardLine);
    // Skips the 16 characters of the key and the equals sign and the 2 of "Ja", so the blank lands
    // at offset 18, behind the value. This relies on Ja being the default.
    bytes.insert(mainboard + kMainboard.size() + 2, " ");
    WriteBytes(temp.File("x.ini"), bytes);
    TCliRun r = RunZux({"check", "-f", "x.ini", "--json"}, temp.Path().string());
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Err, "");
    // The line of the first finding goes in below.
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"({"file": "x.ini",
        "findings": [
        {"code": "bad-yes-no", "line": 0, "key": "Mainboard",
         "text": "Schlüssel „Mainboard“: Wert „Ja “ ist keines der Wörter Ja, J, Yes, Y, Nein, No, N; die Zeile wird übergangen, gelesen wird „Nein“"},
        {"code": "missing-key", "line": null, "key": "CPUID",
         "text": "Schlüssel „CPUID“ fehlt, gelesen wird „Nein“"}]})");
    // The line number comes from the layout and can't stand in a raw string, so it is set in a
    // copy, as a number and not as text.
    nlohmann::ordered_json withLine = expected;
    withLine["findings"][0]["line"] = kMainboardLine;
    // ordered_json keeps the keys in the order of the text and compares them in that order, so
    // this pins the sequence code, line, key, text as well. The plain json type in the table test
    // would sort them.
    EXPECT_EQ(nlohmann::ordered_json::parse(r.Out), withLine);

    // Overwrites the faulty file, so the next run sees a clean one under the same name.
    WriteBytes(temp.File("x.ini"), DefaultBytes());
    r = RunZux({"check", "-f", "x.ini", "--json"}, temp.Path().string());
    EXPECT_EQ(r.ExitCode, 0);
    // A clean file still gives an object, where the text report is empty, so a reader of the JSON
    // can parse the output either way.
    EXPECT_EQ(nlohmann::ordered_json::parse(r.Out),
              nlohmann::ordered_json::parse(R"({"file": "x.ini", "findings": []})"));

    // No file of this name was written to the directory. Code 2 keeps the failure to read apart
    // from 1, which stands for findings.
    r = RunZux({"check", "-f", "missing.ini", "--json"}, temp.Path().string());
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Err, "zux check: missing.ini: Datei existiert nicht\n");
}

// set takes the words the file names in its line 5 and writes Ja or Nein;
// check then finds nothing.
TEST(SetWords, AreTheReadersWordsInAnyCase) {
    TTempDir temp;
    // The default file has Mainboard on Ja, so these two differ in that one value and serve both
    // as start and as expected result.
    const std::string ja = DefaultBytes();
    const std::string nein = Replaced(kMainboardLine, "Mainboard......=Nein");
    for (const char* word : {"J", "y", "YES", "ja", "n", "No", "NEIN"}) {
        SCOPED_TRACE(word);
        // The first letter is enough for the words in this list: those for yes begin with J or Y,
        // those for no with N. A new word has to keep to that.
        const bool yes = std::string("JjYy").find(word[0]) != std::string::npos;
        // Starts from the opposite value, so every word causes a real change that set has to
        // report and write.
        WriteBytes(temp.File("x.ini"), yes ? nein : ja);
        const TCliRun set =
            RunZux({"set", "-f", "x.ini", std::string("Mainboard=") + word}, temp.Path().string());
        EXPECT_EQ(set.ExitCode, 0) << set.Err;
        // The key appears without its padding dots, and the new value as Ja or Nein, not as typed:
        // "y" is reported as "Nein -> Ja".
        EXPECT_EQ(set.Out, yes ? "Mainboard: Nein -> Ja\n" : "Mainboard: Ja -> Nein\n");
        // Compares the whole file, so set may change nothing but the value. A "YES" written as
        // typed would fail here.
        EXPECT_EQ(ReadBytes(temp.File("x.ini")), yes ? ja : nein);
        // Closes the circle: what set wrote must be a value the reader takes without a finding.
        const TCliRun check = RunZux({"check", "-f", "x.ini"}, temp.Path().string());
        EXPECT_EQ(check.ExitCode, 0);
        EXPECT_EQ(check.Out, "");
    }
}

}  // namespace
