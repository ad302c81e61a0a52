// SPDX-License-Identifier: MIT
// --json outputs and set --from through the real binary: standard output,
// standard error, exit code and the file's bytes.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/cli/ini_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using TJson = nlohmann::ordered_json;

// Checks the machine-readable side of the zux binary: the JSON that --json prints, files read from
// standard input and the sources that set --from accepts. SetUp lays out a default file, one that
// differs in Mainboard and one of another version. Zux passes arguments directly, while Shell runs
// a shell line where a test needs a pipe or redirection. Two tables cover output and input, and
// the remaining tests cover standard input, the "written" flag and the round trip from show to
// set. JSON is parsed before it is compared, so layout does not matter but the order of members
// does.
class CliJsonFrom : public testing::Test {
  protected:
    void SetUp() override {
        WriteBytes(Ini(), DefaultBytes());
        WriteBytes(temp_.File("other.ini"), WithLine(DefaultBytes(), "Mainboard......", "Nein"));
        std::string v270 = DefaultBytes();
        // replace edits the string in place and returns a reference to it, so the changed bytes
        // are what gets written. The lengths are equal, so line numbers stay the same.
        WriteBytes(temp_.File("v270.ini"), v270.replace(v270.find("2.80"), 4, "2.70"));
    }

    TCliRun Zux(const std::vector<std::string>& args) { return RunZux(args, Dir()); }
    // For standard input: a shell line run in the test's directory.
    TCliRun Shell(const std::string& line) {
        // A shell function named zux stands for the binary, which lets the lines read as typed at
        // a prompt. The quoted "$@" hands on arguments containing blanks unsplit. In a pipeline
        // the exit code is that of the last command, so "zux show | zux set" reports set's.
        return RunWithoutTty("/bin/sh", {"-c", "zux() { '" ZUX_BINARY "' \"$@\"; }; " + line},
                             Dir());
    }
    std::string Dir() const { return temp_.Path().string(); }
    std::string Ini() const { return temp_.File("ZENTROVA.INI"); }
    std::string Bytes() const { return ReadBytes(Ini()); }

    TTempDir temp_;
};

// One row of the JSON table. Both streams are checked for the same call, because with --json
// trouble is told twice: as an object on stdout and as a message on stderr.
struct TJsonCase {
    // Becomes the end of the test's name, where gtest takes letters, digits and underscores and
    // requires each to be unique in the suite.
    std::string Name;
    std::vector<std::string> Args;
    int Exit;
    std::string Json;  // what stdout must parse to, in this order
    std::string Err;   // exact
};

// The fixture already derives from testing::Test, so the parameter comes in through the interface
// class alone.
class CliJsonOutput : public CliJsonFrom, public testing::WithParamInterface<TJsonCase> {};

// One object each, "file" first; keys as show --json names them, values as
// the writer writes them, exit codes as without --json. Trouble is an
// object too, beside the message on stderr.
TEST_P(CliJsonOutput, PrintsOneJsonObject) {
    const TJsonCase& c = GetParam();
    // The row ShowDirectory needs this directory. SetUp does not create it, and it does no harm to
    // the other rows.
    std::filesystem::create_directory(temp_.File("dir"));
    const TCliRun r = Zux(c.Args);
    EXPECT_EQ(r.ExitCode, c.Exit) << r.Err;
    // parse throws on malformed text. Testing with accept first stops the test with the offending
    // output in the message instead of an exception.
    ASSERT_TRUE(TJson::accept(r.Out)) << r.Out;
    // ordered_json holds its members as a sequence, so equality includes their order: "file" in
    // second place would fail. Blanks and line breaks are gone after parsing.
    EXPECT_EQ(TJson::parse(r.Out), TJson::parse(c.Json)) << r.Out;
    EXPECT_EQ(r.Err, c.Err);
    EXPECT_EQ(Bytes(), DefaultBytes());
}

// The complete sentence, since stderr is compared whole here. It is also spliced into raw JSON
// literals below, which works because it contains no ASCII quotation mark and no backslash; a new
// wording has to keep to that.
const std::string kOtherVersion =
    "Die Datei ist für Version 2.70, ZUX liest Version 2.80; die Befehlszeile liest sie nicht "
    "(der Editor bietet beim Laden an, eine Datei für Version 2.80 zu erstellen)";

// get lists values in the order asked but under the names of the file, so "MAINBOARD......"
// answers as "Mainboard". "file" is the file worked on and not the one in trouble: diff with a
// missing second file still names ZENTROVA.INI. Stderr adds "zux" and the subcommand to the text,
// and after a wrong call also a hint on --help, which the JSON omits. The raw strings use the
// delimiter j because texts such as "(gemeint: ...?)" end in a parenthesis and a quotation mark,
// which would close a plain raw string.
INSTANTIATE_TEST_SUITE_P(
    Table, CliJsonOutput,
    testing::Values(
        TJsonCase{"GetInTheOrderAsked",
                  {"get", "--json", "diagnose comx", "MAINBOARD......",
                   "Monitor über VESA-DDC "
                   "ermitteln"},
                  0,
                  R"j({"file": "ZENTROVA.INI",
                       "values": {"Diagnose COMX": "XXXX", "Mainboard": "Ja",
                                  "Monitor über VESA-DDC ermitteln": "Ja"}})j",
                  ""},
        TJsonCase{"GetOtherFile",
                  {"get", "--json", "-f", "other.ini", "Mainboard"},
                  0,
                  R"j({"file": "other.ini", "values": {"Mainboard": "Nein"}})j",
                  ""},
        TJsonCase{"DiffFiles",
                  {"diff", "--json", "other.ini"},
                  1,
                  R"j({"file": "ZENTROVA.INI",
                       "changes": [{"key": "Mainboard", "old": "Ja", "new": "Nein"}]})j",
                  ""},
        TJsonCase{"DiffSame",
                  {"diff", "--json", "--defaults"},
                  0,
                  R"j({"file": "ZENTROVA.INI", "changes": []})j",
                  ""},
        TJsonCase{"SetDryRun",
                  {"set", "--json", "--dry-run", "Mainboard=Nein", "Diagnose COMX=3f8"},
                  0,
                  R"j({"file": "ZENTROVA.INI",
                       "changes": [{"key": "Mainboard", "old": "Ja", "new": "Nein"},
                                   {"key": "Diagnose COMX", "old": "XXXX", "new": "03F8"}],
                       "written": false})j",
                  ""},
        TJsonCase{"SetNothingToDo",
                  {"set", "--json", "Mainboard=Ja"},
                  0,
                  R"j({"file": "ZENTROVA.INI", "changes": [], "written": false})j",
                  ""},
        // Trouble: the file worked on (null when none is found), a code and
        // the message without "zux BEFEHL: ".
        TJsonCase{"GetUnknownKey",
                  {"get", "--json", "Mainbord"},
                  1,
                  R"j({"file": "ZENTROVA.INI", "error": {"code": "unknown-key",
                       "text": "unbekannter Schlüssel „Mainbord“ (gemeint: „Mainboard“?)"}})j",
                  "zux get: unbekannter Schlüssel „Mainbord“ (gemeint: „Mainboard“?)\n"},
        TJsonCase{"GetUnknownKeyOfAFile",
                  {"get", "--json", "-f", "other.ini", "Farbe"},
                  1,
                  R"j({"file": "other.ini", "error": {"code": "unknown-key",
                       "text": "unbekannter Schlüssel „Farbe“"}})j",
                  "zux get: unbekannter Schlüssel „Farbe“\n"},
        TJsonCase{"ShowMissing",
                  {"show", "--json", "-f", "missing.ini"},
                  1,
                  R"j({"file": "missing.ini", "error": {"code": "file-missing",
                       "text": "missing.ini: Datei existiert nicht"}})j",
                  "zux show: missing.ini: Datei existiert nicht\n"},
        TJsonCase{"ShowDirectory",
                  {"show", "--json", "-f", "dir"},
                  1,
                  R"j({"file": "dir", "error": {"code": "not-a-file",
                       "text": "dir: ist ein Verzeichnis, keine Datei"}})j",
                  "zux show: dir: ist ein Verzeichnis, keine Datei\n"},
        TJsonCase{"GetOtherVersion",
                  {"get", "--json", "-f", "v270.ini", "Mainboard"},
                  1,
                  R"j({"file": "v270.ini", "error": {"code": "other-version",
                       "text": "v270.ini:1: )j" +
                      kOtherVersion + R"j("}})j",
                  "zux get: v270.ini:1: " + kOtherVersion + "\n"},
        TJsonCase{"DiffOtherMissing",
                  {"diff", "--json", "missing.ini"},
                  2,
                  R"j({"file": "ZENTROVA.INI", "error": {"code": "file-missing",
                       "text": "missing.ini: Datei existiert nicht"}})j",
                  "zux diff: missing.ini: Datei existiert nicht\n"},
        TJsonCase{"CheckMissing",
                  {"check", "--json", "-f", "missing.ini"},
                  2,
                  R"j({"file": "missing.ini", "error": {"code": "file-missing",
                       "text": "missing.ini: Datei existiert nicht"}})j",
                  "zux check: missing.ini: Datei existiert nicht\n"},
        // set tells every refused value; the object has the first.
        TJsonCase{"SetRefused",
                  {"set", "--json", "Mainboard=Nein", "Diagnose COMX=12345", "CPUID=x"},
                  1,
                  R"j({"file": "ZENTROVA.INI", "error": {"code": "bad-value",
                       "text": "Diagnose COMX: „12345“ abgelehnt: Format: bis zu 4 Hex-Stellen (0-9, A-F), z. B. 03F8; XXXX = nicht gesetzt"}})j",
                  "zux set: Diagnose COMX: „12345“ abgelehnt: Format: bis zu 4 Hex-Stellen "
                  "(0-9, A-F), z. B. 03F8; XXXX = nicht gesetzt\n"
                  "zux set: CPUID: „x“ abgelehnt: erlaubt sind Ja, J, Yes, Y oder Nein, No, N\n"},
        TJsonCase{"SetUnknownKey",
                  {"set", "--json", "Mainbord=Nein"},
                  1,
                  R"j({"file": "ZENTROVA.INI", "error": {"code": "unknown-key",
                       "text": "unbekannter Schlüssel „Mainbord“ (gemeint: „Mainboard“?)"}})j",
                  "zux set: unbekannter Schlüssel „Mainbord“ (gemeint: „Mainboard“?)\n"},
        TJsonCase{"SetFromMissing",
                  {"set", "--json", "--from", "missing.txt"},
                  1,
                  R"j({"file": "ZENTROVA.INI", "error": {"code": "bad-input",
                       "text": "missing.txt: Datei existiert nicht"}})j",
                  "zux set: missing.txt: Datei existiert nicht\n"},
        // A wrong call is answered in JSON when it asks for JSON.
        TJsonCase{"WrongCall",
                  {"show", "--json", "--alle"},
                  2,
                  R"j({"file": null, "error": {"code": "usage",
                       "text": "unbekannte Option „--alle“"}})j",
                  "zux show: unbekannte Option „--alle“ (Hilfe: zux --help)\n"},
        TJsonCase{"SetToStandardInput",
                  {"set", "--json", "-f", "-", "Mainboard=Nein"},
                  2,
                  R"j({"file": null, "error": {"code": "usage",
                       "text": "-f - (die Standardeingabe) nur zum Lesen: show, get, check, diff"}})j",
                  "zux set: -f - (die Standardeingabe) nur zum Lesen: show, get, check, diff "
                  "(Hilfe: zux --help)\n"}),
    [](const testing::TestParamInfo<TJsonCase>& info) { return info.param.Name; });

// A directory without ZENTROVA.INI: no file to name.
TEST_F(CliJsonFrom, WithoutAFileTheErrorNamesNone) {
    // RunZux is called directly below, because the helper Zux would run in the directory that does
    // hold a ZENTROVA.INI.
    std::filesystem::create_directory(temp_.File("empty"));
    const TCliRun r = RunZux({"show", "--json"}, temp_.File("empty"));
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(TJson::parse(r.Out), TJson::parse(R"j({"file": null, "error": {"code": "no-file",
        "text": "keine ZENTROVA.INI im aktuellen Verzeichnis (eine Datei mit -f DATEI angeben)"}})j"));
}

// -f - reads the file from standard input, for show, get, check and diff,
// named "-" in JSON and "Standardeingabe" in messages; check's exit codes
// are those for a file.
TEST_F(CliJsonFrom, FileFromStandardInput) {
    WriteBytes(temp_.File("bad.ini"), WithLine(DefaultBytes(), "Mainboard......", "Jein"));
    // Used for the plain and the JSON answer of check alike. The unreadable word counts as Nein,
    // the cleared value, although the default file says Ja.
    const std::string jein =
        "Schlüssel „Mainboard“: Wert „Jein“ ist keines der Wörter Ja, J, Yes, Y, Nein, No, N; "
        "die Zeile wird übergangen, gelesen wird „Nein“";
    // Local to this test because its rows are shell lines and not argument lists; the redirection
    // is the point of them.
    struct TStdinCase {
        std::string Line;
        int Exit;
        std::string Out;  // JSON when it starts with "{", else exact
        std::string Err;
    };
    // The same finding appears once as "Standardeingabe:188:" and once as "line": 188 with "file":
    // "-", so the position moves from the text into a member. "diff -f - -" is refused as a wrong
    // call, since the input can be read just once and both sides ask for it.
    for (const TStdinCase& c : std::vector<TStdinCase>{
             {"zux get --json -f - Mainboard < other.ini", 0,
              R"j({"file": "-", "values": {"Mainboard": "Nein"}})j", ""},
             {"zux show -f - < other.ini | grep '^Mainboard'", 0, "Mainboard......=Nein\n", ""},
             {"zux diff -f - --defaults < other.ini", 1, "Mainboard: Nein -> Ja\n", ""},
             {"zux diff --json - < other.ini", 1,
              R"j({"file": "ZENTROVA.INI",
                   "changes": [{"key": "Mainboard", "old": "Ja", "new": "Nein"}]})j",
              ""},
             {"zux check -f - < ZENTROVA.INI", 0, "", ""},
             {"zux check -f - < bad.ini", 1, "Standardeingabe:188: " + jein + "\n", ""},
             {"zux check --json -f - < bad.ini", 1,
              R"j({"file": "-", "findings": [{"code": "bad-yes-no", "line": 188,
                   "key": "Mainboard", "text": ")j" +
                  jein + R"j("}]})j",
              ""},
             {"zux get --json -f - Mainboard < v270.ini", 1,
              R"j({"file": "-", "error": {"code": "other-version",
                   "text": "Standardeingabe:1: )j" +
                  kOtherVersion + R"j("}})j",
              "zux get: Standardeingabe:1: " + kOtherVersion + "\n"},
             {"zux diff -f - - < other.ini", 2, "",
              "zux diff: die Standardeingabe (-) nur einmal (Hilfe: zux --help)\n"},
             {"zux new -f -", 2, "",
              "zux new: -f - (die Standardeingabe) nur zum Lesen: show, get, check, diff (Hilfe: "
              "zux --help)\n"},
         }) {
        const TCliRun r = Shell(c.Line);
        EXPECT_EQ(r.ExitCode, c.Exit) << c.Line << ": " << r.Err;
        // A leading brace selects the comparison: JSON by content, everything else byte for byte.
        // An expected plain text must therefore not begin with one.
        if (c.Out.starts_with('{')) {
            EXPECT_EQ(TJson::parse(r.Out), TJson::parse(c.Out)) << c.Line;
        } else {
            EXPECT_EQ(r.Out, c.Out) << c.Line;
        }
        EXPECT_EQ(r.Err, c.Err) << c.Line;
    }
    EXPECT_EQ(Bytes(), DefaultBytes());
    // "new -f -" must not have taken the dash for a file name and created a file called that.
    EXPECT_FALSE(std::filesystem::exists(temp_.File("-")));
}

TEST_F(CliJsonFrom, SetJsonSaysWhetherItWrote) {
    // The path checks the conversion in both directions: the umlaut is raised to upper case,
    // stored as one byte and printed as UTF-8. DATEINAME1 is named last but reported first,
    // because changes come in file order.
    TCliRun r = Zux({"set", "--json", "Mainboard=Nein", "DATEINAME1=c:\\ärger.txt"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(TJson::parse(r.Out), TJson::parse(R"({"file": "ZENTROVA.INI", "changes": [
        {"key": "DATEINAME1", "old": "", "new": "C:\\ÄRGER.TXT"},
        {"key": "Mainboard", "old": "Ja", "new": "Nein"}], "written": true})"));
    const std::string written = Bytes();
    // Byte 0x8E is the capital A umlaut in code page 437. The literal needs no split here, since
    // the R after it is not a hex digit.
    EXPECT_EQ(written, WithLine(WithLine(DefaultBytes(), "Mainboard......", "Nein"), "DATEINAME1..",
                                "C:\\\x8ERGER.TXT"));
    r = Zux({"set", "--json", "mainboard=NEIN"});
    // The value is already Nein, so the list is empty and "written" is false even without
    // --dry-run. "written" tells what happened to the file and not what was asked.
    EXPECT_EQ(TJson::parse(r.Out),
              TJson::parse(R"({"file": "ZENTROVA.INI", "changes": [], "written": false})"));
    EXPECT_EQ(Bytes(), written);
}

// One row for set --from: a source, the arguments and the state afterwards. Exit, Out and Written
// have to agree, so a row that fails expects an empty Out and the old value.
struct TFromCase {
    std::string Name;
    std::string Input;  // written to in.txt
    // Without the leading "set", which the test puts in front.
    std::vector<std::string> Args;
    int Exit;
    std::string Out;      // exact
    std::string Err;      // a part of it; "" means stderr stays empty
    // Ja means that the file stays as SetUp wrote it, as after a refusal or a dry run.
    std::string Written;  // Mainboard's value in the file afterwards
};

class CliSetFrom : public CliJsonFrom, public testing::WithParamInterface<TFromCase> {};

TEST_P(CliSetFrom, TakesTheValuesOfTheSourceAllOrNothing) {
    const TFromCase& c = GetParam();
    // Written for all rows, also those that name another source or a missing one; they simply do
    // not read it.
    WriteBytes(temp_.File("in.txt"), c.Input);
    std::vector<std::string> args{"set"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const TCliRun r = Zux(args);
    EXPECT_EQ(r.ExitCode, c.Exit) << r.Err;
    EXPECT_EQ(r.Out, c.Out);
    if (c.Err.empty()) {
        EXPECT_EQ(r.Err, "");
    } else {
        EXPECT_NE(r.Err.find(c.Err), std::string::npos) << r.Err;
    }
    // Compares the whole file and not just the Mainboard line, so a second key that slipped
    // through from a refused source would show.
    EXPECT_EQ(Bytes(), WithLine(DefaultBytes(), "Mainboard......", c.Written));
}

// Comments and blank lines are skipped but still counted: the bad line after "# gut bis hier" is
// reported as in.txt:3. Keys whose value is already in force print nothing. Pairs on the command
// line are applied over the source: in.txt says Nein, the pair says Ja, the file has Ja, so
// nothing changes. A JSON source has no line to name, so its message gives the file and the key.
// The number 1016 equals hex 3F8 but is refused, not converted.
INSTANTIATE_TEST_SUITE_P(
    Table, CliSetFrom,
    testing::Values(
        TFromCase{"ShowLinesWithComments",
                  "; PCs im Labor\n\n# ohne Mainboard-Test\nMainboard......=Nein\n"
                  "Monitor über VESA-DDC ermitteln=Ja\n",
                  {"--from", "in.txt"},
                  0,
                  "Mainboard: Ja -> Nein\n",
                  "",
                  "Nein"},
        TFromCase{"ShowJson",
                  R"({"Grafikkartenerkennung": "Ja", "Mainboard": "Nein"})",
                  {"--from", "in.txt"},
                  0,
                  "Mainboard: Ja -> Nein\n",
                  "",
                  "Nein"},
        TFromCase{"AnotherIniFile",
                  "",
                  {"--from", "other.ini"},
                  0,
                  "Mainboard: Ja -> Nein\n",
                  "",
                  "Nein"},
        TFromCase{"PairsHaveTheLastWord",
                  "Mainboard=Nein\n",
                  {"--from", "in.txt", "Mainboard=Ja"},
                  0,
                  "",
                  "",
                  "Ja"},
        TFromCase{"DryRun",
                  "Mainboard=Nein\n",
                  {"-n", "--from", "in.txt"},
                  0,
                  "Mainboard: Ja -> Nein\n",
                  "zux set: --dry-run: nichts geschrieben\n",
                  "Ja"},
        TFromCase{"BadLineNamed",
                  "Mainboard=Nein\n# gut bis hier\nDiagnose COMX 3f8\n",
                  {"--from", "in.txt"},
                  1,
                  "",
                  "zux set: in.txt:3: „Diagnose COMX 3f8“ ist kein Paar SCHLÜSSEL=WERT\n",
                  "Ja"},
        TFromCase{"RefusedValueNamed",
                  "Mainboard=Nein\nDiagnose COMX=12345\n",
                  {"--from", "in.txt"},
                  1,
                  "",
                  "zux set: in.txt:2: Diagnose COMX: „12345“ abgelehnt: Format: bis zu 4 "
                  "Hex-Stellen",
                  "Ja"},
        TFromCase{"JsonNumberNamed",
                  R"({"Mainboard": false, "Diagnose COMX": 1016})",
                  {"--from", "in.txt"},
                  1,
                  "",
                  "zux set: in.txt: Diagnose COMX: 1016 (eine Zahl) abgelehnt",
                  "Ja"},
        TFromCase{"MissingSource",
                  "",
                  {"--from", "missing.txt"},
                  1,
                  "",
                  "zux set: missing.txt: Datei existiert nicht\n",
                  "Ja"}),
    [](const testing::TestParamInfo<TFromCase>& info) { return info.param.Name; });

// What every form of one PC's settings makes of another's file: the same
// bytes, and a second run that prints and writes nothing.
TEST_F(CliJsonFrom, ShowPipedIntoSetMakesTheFilesAlike) {
    // Eight settings are changed here, and Mainboard already differs in other.ini, which makes
    // nine. The values are picked for the trip: one holds an umlaut that changes its encoding
    // twice, and "d:\x=y" holds a second equals sign, so a line may be split at the first one
    // only.
    ASSERT_EQ(Zux({"set", "-f", "other.ini", "Höchster Bildschirmmodus=3", "Diagnose COMX=2f8",
                   "Diagnose LPTX=378", "Dump angepasst=c000,0000-1000", "DATEINAME1=c:\\ärger.txt",
                   "DATEINAME10=d:\\x=y", "Frequenzmessung=Ja", "Grafikkartenerkennung=Nein"})
                  .ExitCode,
              0);
    // Taken after the set above, so it holds the values as the program stores them, for instance
    // 02F8 for 2f8.
    const std::string reference = ReadBytes(temp_.File("other.ini"));
    for (const std::string& line : {std::string("zux show -f other.ini | zux set --from -"),
                                    std::string("zux show --json -f other.ini | zux set --from -"),
                                    std::string("zux set --from - < other.ini")}) {
        // Back to the defaults before each form; otherwise the second and third would find the
        // work done and print no changes.
        WriteBytes(Ini(), DefaultBytes());
        TCliRun r = Shell(line);
        ASSERT_EQ(r.ExitCode, 0) << line << ": " << r.Err;
        // One change line for each of the nine differences. Keys with equal values also arrive
        // through the pipe and must stay silent.
        EXPECT_EQ(std::count(r.Out.begin(), r.Out.end(), '\n'), 9) << line << ": " << r.Out;
        EXPECT_EQ(Bytes(), reference) << line;

        struct stat before {};
        // An old time makes a rewrite visible even when both runs fall into the same second.
        const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, Ini().c_str(), past, 0), 0);
        ASSERT_EQ(stat(Ini().c_str(), &before), 0);
        r = Shell(line);
        EXPECT_EQ(r.ExitCode, 0) << line << ": " << r.Err;
        // Joining both streams checks with one comparison that neither printed anything.
        EXPECT_EQ(r.Out + r.Err, "") << line;
        struct stat after {};
        ASSERT_EQ(stat(Ini().c_str(), &after), 0);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec) << line;
        // An unchanged inode also rules out a save that replaced the file by an identical copy.
        EXPECT_EQ(after.st_ino, before.st_ino) << line;
    }
}

TEST_F(CliJsonFrom, StandardInputIsNamedAndTakenOnce) {
    // The doubled backslashes reach the shell as \n, which printf turns into line ends. The source
    // thus has two lines, a good one and one with a misspelt key.
    const TCliRun r = Shell("printf 'Mainboard=Nein\\nMainbord=Ja\\n' | zux set --from -");
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err,
              "zux set: Standardeingabe:2: unbekannter Schlüssel „Mainbord“ (gemeint: "
              "„Mainboard“?)\n");
    // The valid first line must not be applied when the second is refused.
    EXPECT_EQ(Bytes(), DefaultBytes());
    // Naming standard input twice is a wrong call and exits with 2, unlike the bad content above,
    // which exits with 1.
    EXPECT_EQ(Zux({"set", "--from", "-", "--from", "-"}).ExitCode, 2);
}

}  // namespace
