// SPDX-License-Identifier: MIT
// The command line through the real binary, without a terminal: standard
// output, standard error, exit code and the file's bytes.
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/command_table.h"
#include "config/ini_format.h"
#include "config/ini_layout.h"
#include "config/settings.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/ini_bytes.h"
#include "tests/support/as_nobody.h"
#include "tests/support/case_name.h"
#include "tests/support/key_line_number.h"
#include "tests/support/temp_dir.h"

namespace {

// Starts the zux binary on files prepared in a temporary directory and compares its exit code,
// both output streams and the resulting bytes with fixed expectations. SetUp derives the input
// files from the default bytes, so an expected difference follows from one known edit. A table
// covers calls that must leave the main file alone, from plain reads to refused and dry-run
// writes. The single tests after it cover help, saving, backups, failing output and permissions.
// gtest builds a new fixture for each test, so a test may change or damage its files without
// affecting the next.
class CliEndToEnd : public testing::Test {
  protected:
    void SetUp() override {
        WriteBytes(Ini(), DefaultBytes());
        WriteBytes(temp_.File("other.ini"), WithLine(DefaultBytes(), "Mainboard......", "Nein"));
        // Swapping four characters for four keeps the other offsets and line numbers as they were,
        // so the version is the one difference. If the default text lost "2.80", find would give
        // npos and replace would throw, which fails the test instead of writing an unchanged file.
        std::string old = DefaultBytes();
        old.replace(old.find("2.80"), 4, "2.70");
        WriteBytes(temp_.File("v270.ini"), old);
        // Five hex digits where the field takes at most four: the value is well-formed hex and
        // fails on its length alone.
        WriteBytes(temp_.File("badcom.ini"), WithLine(DefaultBytes(), "Diagnose COMX..", "12345"));
        WriteBytes(temp_.File("baddump.ini"),
                   WithLine(DefaultBytes(), "Dump angepasst.", "C000,0000-1000x"));
        // Past the findings check lists, the rejected range is still told.
        std::string late = WithLine(DefaultBytes(), "Dump angepasst.", "C000,0000-1000x");
        for (int i = 0; i < 1000; ++i) {
            late.insert(late.find("\r\n") + 2, "kaputt\r\n");
        }
        WriteBytes(temp_.File("late.ini"), late);
        WriteBytes(temp_.File("named.ini"), WithLine(DefaultBytes(), "DATEINAME1..", "C:\\X.BAT"));
        // Zero bytes is still a file that exists. It is read with cleared values, such as
        // Mainboard as Nein, and not with the defaults, where Mainboard is Ja.
        WriteBytes(temp_.File("empty.ini"), "");
        // Serves twice: as a path of the wrong kind for -f, and as an empty working directory for
        // the tests that need one without ZENTROVA.INI.
        mkdir(temp_.File("dir").c_str(), 0755);
        // Nobody writes to this FIFO. A blocking open for reading would wait for a writer, so the
        // binary has to recognise the file type first or the test hangs.
        mkfifo(temp_.File("fifo").c_str(), 0644);
    }

    // The working directory is the fixture's, so tests pass bare names such as other.ini and can
    // expect the same bare names in the messages.
    TCliRun Zux(const std::vector<std::string>& args) { return RunZux(args, Dir()); }
    std::string Dir() const { return temp_.Path().string(); }
    std::string Ini() const { return temp_.File("ZENTROVA.INI"); }
    // Reads from disk at each call, so a value kept from before a run can be compared with the
    // state after it.
    std::string Bytes() const { return ReadBytes(Ini()); }

    TTempDir temp_;
};

// One row of the table: a call and what it must answer. Out is compared whole, while Err needs
// just a telling part of the message, so rows need not repeat hints at its end.
struct TExitCase {
    std::vector<std::string> Args;
    // For show, get, set and new a failure is 1 and a wrong call is 2. check and diff use 1 for
    // findings or differences, so their real trouble, such as a missing file, also moves to 2.
    int Exit;
    std::string Out;  // exact
    std::string Err;  // a part of it; "" means stderr stays empty
};

// WithParamInterface adds the parameter alone. testing::TestWithParam would bring in a second
// testing::Test base beside the one of CliEndToEnd, and the class would be ambiguous.
class CliExitCodes : public CliEndToEnd, public testing::WithParamInterface<TExitCase> {};

// Whatever the call, the file in the directory keeps its bytes.
TEST_P(CliExitCodes, AnswersWithoutTouchingTheFile) {
    const TExitCase& c = GetParam();
    const TCliRun r = Zux(c.Args);
    EXPECT_EQ(r.ExitCode, c.Exit) << r.Err;
    EXPECT_EQ(r.Out, c.Out);
    // The empty case needs its own comparison, because a search for an empty string succeeds at
    // position 0 in whatever text stderr holds.
    if (c.Err.empty()) {
        EXPECT_EQ(r.Err, "");
    } else {
        EXPECT_NE(r.Err.find(c.Err), std::string::npos) << r.Err;
        // The first newline must also be the last character, which demands both a terminated
        // message and a single one: "a\nb\n" gives 1 against 3. On an empty stderr both sides
        // would be the largest size_t and agree, but the search above has already failed then.
        EXPECT_EQ(r.Err.find('\n'), r.Err.size() - 1) << "one line: " << r.Err;
    }
    // This limits which rows fit the table: a set must be refused, be a dry run or ask for the
    // value already there. A row that really changes ZENTROVA.INI belongs in a test of its own.
    EXPECT_EQ(Bytes(), DefaultBytes());
}

// What check says of the line, the command line says when it reads it.
const std::string kComRead =
    "Schlüssel „Diagnose COMX“: Wert „12345“ ist keine Adresse aus bis zu 4 Hex-Stellen und "
    "wird als „XXXX“ (nicht gesetzt) gelesen";
// Shared by the rows of get, show, set, set --from and diff, which refuse the file in the same
// words. check does not use it, as it reports the version as a finding and reads on.
const std::string kV270Read =
    "v270.ini:1: Die Datei ist für Version 2.70, ZUX liest Version 2.80; die Befehlszeile liest "
    "sie nicht";

// ctest lists each row by its place and its words.
std::string Named(const testing::TestParamInfo<TExitCase>& info) {
    // gtest requires the names within a suite to be unique, so the row's place goes in along with
    // its arguments.
    return CaseName(info.index, info.param.Args);
}

// Keys match without regard to letter case and with or without their trailing dots: "diagnose
// comx" and "MAINBOARD......" both hit. get prints values in the order asked, but one unknown key
// suppresses them all, so "Mainboard" beside "Mainbord" leaves stdout empty. Setting Mainboard=yes
// on a file that has Ja is no change and prints nothing. A wrong call outranks valid pairs:
// "Mainboard=Nein" followed by " =Ja" exits with 2 and writes nothing, since a blank name counts
// as none.
INSTANTIATE_TEST_SUITE_P(
    Table, CliExitCodes,
    testing::Values(
        TExitCase{{"--version"}, 0, "zux 2.80\n", ""}, TExitCase{{"-V"}, 0, "zux 2.80\n", ""},
        TExitCase{
            {"get", "Mainboard", "Höchster Bildschirmmodus", "diagnose comx", "Frequenzmessung"},
            0,
            "Ja\n1\nXXXX\nNein\n",
            ""},
        TExitCase{{"get", "-f", "other.ini", "MAINBOARD......"}, 0, "Nein\n", ""},
        TExitCase{{"get", "Mainboard", "Mainbord"},
                  1,
                  "",
                  "zux get: unbekannter Schlüssel „Mainbord“ (gemeint: „Mainboard“?)"},
        TExitCase{{"get", "-f", "missing.ini", "Mainboard"},
                  1,
                  "",
                  "zux get: missing.ini: Datei existiert nicht"},
        TExitCase{{"get", "-f", "dir", "Mainboard"}, 1, "", "dir: ist ein Verzeichnis"},
        TExitCase{{"get", "-f", "fifo", "Mainboard"}, 1, "", "fifo: ist keine reguläre Datei"},
        TExitCase{{"get", "-f", "v270.ini", "Mainboard"}, 1, "", kV270Read},
        TExitCase{{"get", "-f", "empty.ini", "Mainboard", "Dump angepasst"},
                  0,
                  "Nein\nXXXX,XXXX-XXXX\n",
                  ""},
        // Read as the editor reads it: the box becomes a warning in check's
        // words, the value the placeholder.
        TExitCase{{"get", "-f", "badcom.ini", "Diagnose COMX"},
                  0,
                  "XXXX\n",
                  "zux get: badcom.ini:" + KeyLineText("Diagnose COMX..") + ": " + kComRead},
        TExitCase{{"get", "-f", "baddump.ini", "Mainboard"},
                  0,
                  "Ja\n",
                  "baddump.ini:" + KeyLineText("Dump angepasst.") +
                      ": Schlüssel „Dump angepasst“: Wert „C000,0000-1000x“ ist kein Bereich "
                      "SEGMENT,START-ENDE aus je bis zu 4 Hex-Stellen und wird als "
                      "„XXXX,XXXX-XXXX“ (nicht gesetzt) gelesen"},
        TExitCase{{"get", "-f", "late.ini", "Mainboard"},
                  0,
                  "Ja\n",
                  ": Schlüssel „Dump angepasst“: Wert ungültig, gelesen wird „XXXX,XXXX-XXXX“ "
                  "(nicht gesetzt)\n"},
        TExitCase{{"show", "-f", "v270.ini"}, 1, "", kV270Read},
        TExitCase{{"set", "-f", "v270.ini", "Mainboard=Ja"}, 1, "", kV270Read},
        TExitCase{{"set", "-n", "--from", "v270.ini"}, 1, "", kV270Read},
        TExitCase{{"check"}, 0, "", ""},
        TExitCase{{"check", "-f", "empty.ini"},
                  1,
                  "empty.ini: Die Datei ist leer; jede Einstellung wird mit ihrem gelöschten "
                  "Wert gelesen\n",
                  ""},
        TExitCase{{"check", "-f", "badcom.ini"},
                  1,
                  "badcom.ini:" + KeyLineText("Diagnose COMX..") +
                      ": Schlüssel „Diagnose COMX“: Wert „12345“ ist keine "
                      "Adresse aus bis zu 4 Hex-Stellen und wird als „XXXX“ (nicht gesetzt) "
                      "gelesen\n",
                  ""},
        TExitCase{
            {"check", "-f", "missing.ini"}, 2, "", "zux check: missing.ini: Datei existiert nicht"},
        TExitCase{{"check", "-f", "fifo"}, 2, "", "zux check: fifo: ist keine reguläre Datei"},
        TExitCase{
            {"check", "-f", "dir"}, 2, "", "zux check: dir: ist ein Verzeichnis, keine Datei"},
        TExitCase{{"diff", "other.ini"}, 1, "Mainboard: Ja -> Nein\n", ""},
        TExitCase{{"diff", "-f", "other.ini", "ZENTROVA.INI"}, 1, "Mainboard: Nein -> Ja\n", ""},
        TExitCase{{"diff", "--defaults"}, 0, "", ""},
        TExitCase{{"diff", "ZENTROVA.INI"}, 0, "", ""},
        TExitCase{{"diff", "missing.ini"}, 2, "", "missing.ini: Datei existiert nicht"},
        TExitCase{{"diff", "v270.ini"}, 2, "", kV270Read},
        // An empty value shows as such, in either direction.
        TExitCase{
            {"diff", "-f", "named.ini", "--defaults"}, 1, "DATEINAME1: C:\\X.BAT -> „“\n", ""},
        TExitCase{{"set", "-n", "DATEINAME1=C:\\AUTOEXEC.BAT"},
                  0,
                  "DATEINAME1: „“ -> C:\\AUTOEXEC.BAT\n",
                  "zux set: --dry-run: nichts geschrieben"},
        TExitCase{
            {"new"}, 1, "", "zux new: ZENTROVA.INI existiert bereits (überschreiben mit --force)"},
        TExitCase{{"set", "Mainboard=Jawohl"},
                  1,
                  "",
                  "zux set: Mainboard: „Jawohl“ abgelehnt: erlaubt sind Ja, J, Yes, Y oder Nein, "
                  "No, N"},
        TExitCase{{"set", "Mainboard=yes"}, 0, "", ""},
        TExitCase{{"set", "-f", "dir", "Mainboard=Nein"}, 1, "", "dir: ist ein Verzeichnis"},
        TExitCase{{"set", "Nichts=Ja"}, 1, "", "unbekannter Schlüssel „Nichts“"},
        TExitCase{{"set", "Mainboard=Ja"}, 0, "", ""},
        TExitCase{{"--bogus"}, 2, "", "zux: unbekannte Option „--bogus“"},
        TExitCase{{"a.ini", "b.ini"}, 2, "", "zux: überzähliges Argument „b.ini“"},
        TExitCase{{"show", "extra"}, 2, "", "zux show: überzähliges Argument „extra“"},
        TExitCase{{"get"}, 2, "", "zux get: SCHLÜSSEL fehlt"},
        TExitCase{{"set", "Mainboard"}, 2, "", "kein Paar SCHLÜSSEL=WERT"},
        TExitCase{{"set", "=Ja"}, 2, "", "zux set: „=Ja“ nennt keinen SCHLÜSSEL vor „=“"},
        TExitCase{{"set", "Mainboard=Nein", " =Ja"}, 2, "", "„ =Ja“ nennt keinen SCHLÜSSEL"},
        TExitCase{{"set", "--force", "Mainboard=Nein"}, 2, "", "unbekannte Option „--force“"},
        TExitCase{{"diff"}, 2, "", "--defaults oder ANDERE_DATEI fehlt"},
        TExitCase{{"check", "-f"}, 2, "", "braucht ein Argument"},
        TExitCase{{"show", "--json=1"}, 2, "", "zux show: Option „--json“ erlaubt kein Argument"},
        // A word close to a subcommand that names no file was meant as it.
        TExitCase{{"sett"}, 2, "", "zux: unbekannter Befehl „sett“ (gemeint: „set“?)"},
        TExitCase{
            {"chekc", "-f", "x"}, 2, "", "zux: unbekannter Befehl „chekc“ (gemeint: „check“?)"},
        // A word that is neither: no editor to start on a file that is not there.
        TExitCase{{"bogus"}, 2, "", "zux: unbekannter Befehl „bogus“ (Hilfe: zux --help)"},
        TExitCase{{"set", "--dry-run", "Mainboard=Nein"},
                  0,
                  "Mainboard: Ja -> Nein\n",
                  "zux set: --dry-run: nichts geschrieben"}),
    Named);

// Takes the expected words from the same tables that define the subcommands and options, so an
// entry added there without a line in the help fails here with no edit to the test.
TEST_F(CliEndToEnd, HelpNeedsNoTerminal) {
    const TCliRun r = Zux({"--help"});
    EXPECT_EQ(r.ExitCode, 0);
    // rfind with position 0 can match at the very start or not at all, which makes this a prefix
    // test that does not scan the rest.
    EXPECT_EQ(r.Out.rfind("Aufruf: zux [DATEI | VERZEICHNIS]\n", 0), 0u) << r.Out;
    std::vector<std::string> words = {"zux(1)"};
    for (const TSubcommand& sub : Subcommands()) {
        // The newline, the two blanks and the closing blank tie the word to its entry in the list.
        // A bare "set" could also be found inside running text.
        words.emplace_back("\n  " + std::string(sub.Word) + " ");
    }
    for (const TCliOption& o : SubcommandOptions()) {
        words.emplace_back("--" + std::string(o.Long));
    }
    for (const std::string& word : words) {
        EXPECT_NE(r.Out.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(r.Err, "");
}

// The subcommands as --help lists them, each with its own help.
TEST_F(CliEndToEnd, EverySubcommandOfTheHelpHasItsOwn) {
    const std::string overview = Zux({"--help"}).Out;
    const size_t from = overview.find("Befehle");
    // A missing heading is caught here too: from is then npos, a search starting there gives npos
    // again, and the assertion below stops the test before substr could throw.
    const size_t to = overview.find("\n\n", from);
    ASSERT_NE(to, std::string::npos) << overview;
    std::istringstream lines(overview.substr(from, to - from));
    std::vector<std::string> words;
    for (std::string line; std::getline(lines, line);) {
        // Entries are indented by exactly two blanks. The heading has none and continuation lines
        // have more, so both drop out.
        if (line.size() > 2 && line.rfind("  ", 0) == 0 && line[2] != ' ') {
            // For "  set  ..." the next blank is at 5, and 5 - 2 = 3 characters give "set". With
            // no blank after the word the count becomes huge and substr stops at the end of the
            // line.
            words.push_back(line.substr(2, line.find(' ', 2) - 2));
        }
    }
    std::vector<std::string> table;
    for (const TSubcommand& sub : Subcommands()) {
        table.emplace_back(sub.Word);
    }
    // Compares whole vectors, so the help must also keep the order of the table and may not list a
    // word twice.
    EXPECT_EQ(words, table);
    for (const std::string& word : words) {
        const TCliRun r = Zux({word, "--help"});
        EXPECT_EQ(r.ExitCode, 0) << word;
        // The character after the word is part of the test: a blank when operands or options
        // follow, a newline when none do. Without it, a longer word beginning the same way would
        // pass.
        EXPECT_TRUE(r.Out.starts_with("Aufruf: zux " + word + " ") ||
                    r.Out.starts_with("Aufruf: zux " + word + "\n"))
            << r.Out;
        EXPECT_NE(r.Out.find("  -h, --help "), std::string::npos) << r.Out;
        // The general placeholder for a subcommand has no place in the help of a particular one.
        // Finding it would mean the overview was printed instead.
        EXPECT_EQ(r.Out.find("BEFEHL"), std::string::npos) << r.Out;
        EXPECT_EQ(r.Err, "");
    }
    EXPECT_NE(Zux({"set", "--help"}).Out.find("\n  -n, --dry-run      Änderungen nur zeigen"),
              std::string::npos);
}

// The help offers "-f -" to a subcommand exactly when the subcommand takes
// it; the overview names those.
TEST_F(CliEndToEnd, HelpOffersStandardInputWhereItIsRead) {
    // Enough operands to make each call complete, so that exit code 2 is not owed to a missing
    // one. get without a key, for instance, exits with 2 whatever -f says.
    const std::map<std::string, std::vector<std::string>> operands = {
        {"show", {}},  {"get", {"Mainboard"}},   {"set", {"Mainboard=Ja"}},
        {"check", {}}, {"diff", {"--defaults"}}, {"new", {}}};
    // The entry of -f: its line and those that go on under its help.
    const auto fileEntry = [](const std::string& help) {
        // The entry runs up to the next line that starts with an option, or to the end of the text
        // when -f comes last, as npos - from exceeds what is left. If the help had no -f at all,
        // substr would throw and the test would fail.
        const size_t from = help.find("  -f, --file ");
        const size_t to = help.find("\n  -", from + 1);
        return help.substr(from, to - from);
    };
    const std::string overview = fileEntry(Zux({"--help"}).Out);
    for (const TSubcommand& sub : Subcommands()) {
        const std::string word(sub.Word);
        // A subcommand that is new in the table stops here with a clear message until it gets its
        // operands above; at() further down would merely throw.
        ASSERT_TRUE(operands.contains(word)) << "no operands for " << word;
        std::vector<std::string> args = {word, "-f", "-"};
        args.insert(args.end(), operands.at(word).begin(), operands.at(word).end());
        // 0 and 1 both mean that the input was taken, with or without something to report. 2 is
        // the refusal that set and new give to "-f -".
        const bool reads = Zux(args).ExitCode != 2;
        const std::string entry = fileEntry(Zux({word, "--help"}).Out);
        // Compares two truth values, so it fails both when the help promises standard input that
        // is refused and when it hides input that is accepted.
        EXPECT_EQ(entry.find("Standardeingabe") != std::string::npos, reads) << entry;
        // Looks in the overview's entry for -f and not in the whole overview, which lists all
        // subcommands anyway and would match each word.
        EXPECT_EQ(overview.find(" " + word) != std::string::npos, reads) << overview;
    }
    EXPECT_EQ(Bytes(), DefaultBytes());
}

// A file or directory of a subcommand's near name is still the editor's.
TEST_F(CliEndToEnd, ANearNameThatExistsStartsTheEditor) {
    // The counterpart to the table's row for "sett", where no such file exists and the same call
    // exits with 2 and suggests "set". The file's existence is what turns the decision.
    WriteBytes(temp_.File("sett"), DefaultBytes());
    const TCliRun r = Zux({"sett"});
    EXPECT_EQ(r.ExitCode, 1);
    // This message comes from the editor's path. With no terminal to run on, it is the evidence
    // that the word was taken as a file name.
    EXPECT_EQ(r.Err, "zux: Die Standardeingabe ist kein Terminal.\n");
}

// show prints the key lines nearly as the file has them: the filling dots stay, unlike in the
// names that diff and set print, while the text becomes UTF-8 and the line ends lose their
// carriage return.
TEST_F(CliEndToEnd, ShowPrintsTheKeyLinesInUtf8) {
    const TCliRun r = Zux({"show"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(r.Out.rfind("Grafikkartenerkennung=Ja\nGrafikchipsatzerkennung=Ja\n"
                          "Monitor über VESA-DDC ermitteln=Ja\nHöchster Bildschirmmodus=1\n",
                          0),
              0u);
    EXPECT_NE(r.Out.find("\nMainboard......=Ja\n"), std::string::npos);
    // An empty value keeps its line and its equals sign, so the output still names the key when it
    // is fed to set --from.
    EXPECT_NE(r.Out.find("\nDATEINAME10.=\n"), std::string::npos);
    EXPECT_EQ(r.Out.find('\r'), std::string::npos);
    // One newline per key line: no headings, blank lines or comments of the file may slip into the
    // output, and no key may be left out.
    EXPECT_EQ(static_cast<size_t>(std::count(r.Out.begin(), r.Out.end(), '\n')),
              IniKeyLines().size());
    EXPECT_TRUE(r.Out.ends_with("\nDump angepasst.=XXXX,XXXX-XXXX\n"));
}

// Output that cannot be written must not pass for success.
TEST_F(CliEndToEnd, FullDiskBehindStdoutIsAFailure) {
    // diff expects 2 although the two files differ, because its 1 would claim a comparison that
    // was delivered.
    for (const auto& [args, code] : std::vector<std::pair<std::string, int>>{
             {"show", 1}, {"get Mainboard", 1}, {"diff other.ini", 2}, {"--help", 1}}) {
        // /dev/full can be opened like any file, but writes to it fail with "no space left on
        // device". Output short enough to stay in a buffer may meet that error as late as the
        // final flush.
        const std::string command =
            "cd '" + Dir() + "' && '" ZUX_BINARY "' " + args + " >/dev/full 2>/dev/null </dev/null";
        // system returns a wait status and not the exit code, so WIFEXITED has to hold before
        // WEXITSTATUS means anything.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << args;
        EXPECT_EQ(WEXITSTATUS(status), code) << args;
    }
}

// A failed save names the file it was about, as given, and a reason that
// fits what went wrong.
TEST_F(CliEndToEnd, FailedSaveNamesItsFileAndAFittingReason) {
    // Compared whole, unlike the rows of the table, so nothing may be added to the reason. In both
    // rows args[2] is the file name, which the failure message below relies on. The directory
    // "weg" is one that SetUp does not create.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"set", "-f", "/proc/self/status", "Mainboard=Ja"},
         "zux set: /proc/self/status: nicht gespeichert: Die Datei liegt in einem Dateisystem "
         "des Kernels (/proc, /sys), dessen Dateien keine Einstellungen halten und sich nicht "
         "ersetzen lassen.\n"},
        {{"new", "-f", "weg/site.ini"},
         "zux new: weg/site.ini: nicht gespeichert: Das Verzeichnis existiert nicht.\n"},
    };
    for (const auto& c : cases) {
        const TCliRun r = Zux(c.args);
        EXPECT_EQ(r.ExitCode, 1) << c.args[2];
        EXPECT_EQ(r.Err, c.err);
    }
}

// set saved the file and only its change lines could not be written: its own
// exit code and a line that says so, unlike a set that changed nothing.
TEST_F(CliEndToEnd, SavedButOutputFailedHasItsOwnExitCode) {
    const std::string errFile = temp_.File("err.txt");
    // Uses EXPECT_TRUE because ASSERT_TRUE contains a plain return and does not compile in a
    // lambda that returns an int.
    auto run = [&](const std::string& args) {
        const std::string command = "cd '" + Dir() + "' && '" ZUX_BINARY "' " + args +
                                    " >/dev/full 2>'" + errFile + "' </dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status)) << args;
        return WEXITSTATUS(status);
    };
    EXPECT_EQ(run("set Mainboard=Nein"), 3);
    // The shell's redirection truncates the file at each run, so the message has to be read before
    // the next call of run.
    EXPECT_EQ(ReadBytes(errFile),
              "zux set: gespeichert, aber die Ausgabe kann nicht geschrieben werden\n");
    // The change did reach the disk. A script that took code 3 for "nothing happened" would be
    // wrong, which is why it differs from 1.
    EXPECT_EQ(Bytes(), WithLine(DefaultBytes(), "Mainboard......", "Nein"));
    // The same value again changes nothing, and prints nothing to fail on.
    EXPECT_EQ(run("set Mainboard=Nein"), 0);
    // A dry run writes nothing: its failed output is a plain failure.
    EXPECT_EQ(run("set -n Mainboard=Ja"), 1);
    EXPECT_EQ(Bytes(), WithLine(DefaultBytes(), "Mainboard......", "Nein"));
}

TEST_F(CliEndToEnd, ShowJsonIsOneObjectInFileOrder) {
    const TCliRun r = Zux({"show", "--json"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    // ordered_json keeps the members in the order they were read. Plain nlohmann::json sorts by
    // key, and the check of the first key below would then say nothing about the output.
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(r.Out).at("values");
    ASSERT_TRUE(object.is_object());
    // Two keys printed under the same name would collapse into one member, so the count also shows
    // that the names stay distinct without their dots.
    EXPECT_EQ(object.size(), IniKeyLines().size());
    EXPECT_EQ(object.begin().key(), "Grafikkartenerkennung");
    EXPECT_EQ(object["Monitor über VESA-DDC ermitteln"], "Ja");
    EXPECT_EQ(object["Mainboard"], "Ja");
    // The trailing dots are dropped from names, but the dot and the double blank inside this one
    // belong to it and stay.
    EXPECT_EQ(object["Log.  Laufwerke"], "Ja");
    EXPECT_EQ(object["DATEINAME1"], "");
    EXPECT_EQ(object["Dump angepasst"], "XXXX,XXXX-XXXX");
}

// The arguments differ from the file in letter case and in order. The change lines come in file
// order and show the values as stored: 3f8 is padded and raised to 03F8, and the path turns to
// upper case.
TEST_F(CliEndToEnd, SetChangesOnlyTheNamedLinesAndSaysSo) {
    const TCliRun r = Zux({"set", "mainboard=nein", "Monitor über VESA-DDC ermitteln=NEIN",
                           "Diagnose COMX=3f8", "dateiname2=c:\\config.sys"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(r.Out,
              "Monitor über VESA-DDC ermitteln: Ja -> Nein\n"
              "DATEINAME2: „“ -> C:\\CONFIG.SYS\n"
              "Mainboard: Ja -> Nein\n"
              "Diagnose COMX: XXXX -> 03F8\n");
    EXPECT_EQ(r.Err, "");
    // The expected file is the default with four lines edited one after the other, so a byte
    // altered elsewhere, including a line end, fails the comparison.
    std::string expected = WithLine(DefaultBytes(), "Mainboard......", "Nein");
    // Byte 0x81 is the u umlaut in code page 437. The literal is split because a hex escape takes
    // all hex digits that follow, and "be" would be swallowed into it.
    expected = WithLine(expected,
                        "Monitor \x81"
                        "ber VESA-DDC ermitteln",
                        "Nein");
    expected = WithLine(expected, "Diagnose COMX..", "03F8");
    expected = WithLine(expected, "DATEINAME2..", "C:\\CONFIG.SYS");
    EXPECT_EQ(Bytes(), expected);
    // The save of Alt+X, with its backup of the previous content.
    EXPECT_EQ(ReadBytes(temp_.File("ZENTROVA.BAK")), DefaultBytes());
}

TEST_F(CliEndToEnd, FileSavedAsUtf8IsReadAndWrittenBackInCodePage437) {
    std::string utf8 = WithLine(DefaultBytes(), "Mainboard......", "Nein");
    // Nine bytes, "Monitor " and the single code page byte, make way for ten, since the umlaut
    // takes two bytes in UTF-8. Mainboard is already Nein, which leaves set something to change
    // later on.
    utf8.replace(utf8.find("Monitor \x81"), 9, "Monitor \u00FC");
    WriteBytes(temp_.File("utf8.ini"), utf8);
    TCliRun r = Zux({"check", "-f", "utf8.ini"});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Out,
              "utf8.ini: Die Datei war im Zeichensatz UTF-8 gespeichert und wurde beim Lesen "
              "umgewandelt. Sie wird in Codepage 437 gespeichert.\n");
    r = Zux({"get", "-f", "utf8.ini", "Monitor über VESA-DDC ermitteln", "Mainboard"});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, "Ja\nNein\n");
    // get does not mention the conversion, while check reports it and exits with 1.
    EXPECT_EQ(r.Err, "");
    r = Zux({"set", "-f", "utf8.ini", "Mainboard=Ja"});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    // Setting Mainboard back to Ja brings the whole file back to the default bytes, which also
    // shows that the umlaut was converted on saving although its line was not named.
    EXPECT_EQ(ReadBytes(temp_.File("utf8.ini")), DefaultBytes());
}

// set keeps the previous version as the editor does, and a save that
// cannot keep it stops with the file, the step and the reason on stderr.
TEST_F(CliEndToEnd, SetKeepsTheBackupAndSaysWhyASaveFails) {
    const std::string backup = temp_.File("ZENTROVA.BAK");
    TCliRun r = Zux({"set", "Mainboard=Nein"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(ReadBytes(backup), DefaultBytes());
    // The state after the first save, with Nein, is what the failing second save must leave in
    // place.
    const std::string changed = Bytes();

    // The backup from the first save has to go first, because mkdir fails on a name that is taken.
    ASSERT_EQ(unlink(backup.c_str()), 0);
    ASSERT_EQ(mkdir(backup.c_str(), 0755), 0);
    // The entry keeps the directory from being empty, so a plain rmdir cannot clear the way for
    // the backup either.
    WriteBytes(backup + "/keep", "x");
    r = Zux({"set", "Mainboard=Ja"});
    EXPECT_EQ(r.ExitCode, 1);
    // The path as the command found it, here relative to where it ran.
    EXPECT_EQ(r.Err,
              "zux set: ZENTROVA.INI: nicht gespeichert: Die Sicherungskopie ZENTROVA.BAK kann "
              "nicht angelegt werden: An der Stelle der Datei steht ein Verzeichnis.\n");
    EXPECT_EQ(Bytes(), changed);
}

TEST_F(CliEndToEnd, SetWithoutChangeLeavesBytesAndTime) {
    struct stat before {};
    // Both times lie far in the past, so a rewrite shows in the modification time even if the test
    // finishes within one second.
    const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Ini().c_str(), past, 0), 0);
    ASSERT_EQ(stat(Ini().c_str(), &before), 0);
    // The first call names values already in force in another spelling: "ja" is Ja and "x" is read
    // as XXXX. The second would change something but is a dry run, so it prints the change and
    // still may not touch the file.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"set", "Mainboard=ja", "Diagnose COMX=x"},
          std::vector<std::string>{"set", "--dry-run", "Mainboard=Nein"}}) {
        const TCliRun r = Zux(args);
        EXPECT_EQ(r.ExitCode, 0) << r.Err;
        EXPECT_EQ(r.Out, args[1] == "--dry-run" ? "Mainboard: Ja -> Nein\n" : "");
    }
    struct stat after {};
    ASSERT_EQ(stat(Ini().c_str(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    // A save that puts a new file in place of the old one gives it a new inode, which would show
    // even if the time were carried over.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Bytes(), DefaultBytes());
}

TEST_F(CliEndToEnd, SetIsAllOrNothing) {
    // Two acceptable pairs surround two bad ones: a range whose start 2000 lies above its end
    // 1000, and an address of five digits. Mainboard comes first, so applying pairs as they are
    // read would be noticed.
    const TCliRun r = Zux({"set", "Mainboard=Nein", "Dump angepasst=C000,2000-1000",
                           "Diagnose LPTX=12345", "Höchster Bildschirmmodus=2"});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find("zux set: Dump angepasst: „C000,2000-1000“ abgelehnt: Start-Offset darf "
                         "nicht höher oder gleich sein als der End-Offset\n"),
              std::string::npos)
        << r.Err;
    // The second refusal must be told as well, so a user can correct all values after one run.
    EXPECT_NE(r.Err.find("zux set: Diagnose LPTX: „12345“ abgelehnt: Format: bis zu 4 Hex-Stellen"),
              std::string::npos)
        << r.Err;
    EXPECT_EQ(r.Err.find("Std.-Wert"), std::string::npos);
    EXPECT_EQ(Bytes(), DefaultBytes());
}

// Also requires an empty stdout: a change line there would announce an edit that was refused.
TEST_F(CliEndToEnd, SetRefusesAFileOfAnotherVersion) {
    const std::string before = ReadBytes(temp_.File("v270.ini"));
    const TCliRun r = Zux({"set", "-f", "v270.ini", "Mainboard=Nein"});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(ReadBytes(temp_.File("v270.ini")), before);
}

TEST_F(CliEndToEnd, CheckReportsTheVersionAndGoesOnReading) {
    // The range is well formed but runs backwards, 8000 to 4000, so it gets a different message
    // from the malformed values in the table.
    std::string bytes = WithLine(DefaultBytes(), "Dump angepasst.", "C000,8000-4000");
    bytes.replace(bytes.find("2.80"), 4, "2.70");
    WriteBytes(temp_.File("both.ini"), bytes);
    const TCliRun r = Zux({"check", "-f", "both.ini"});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Out,
              "both.ini:1: Die Datei ist für Version 2.70, ZUX liest Version 2.80; beim Laden "
              "bietet der Editor an, eine Datei für Version 2.80 zu erstellen (Standardwerte, "
              "geändert durch die Zeilen der Datei)\n"
              "both.ini:" +
                  KeyLineText("Dump angepasst.") +
                  ": Schlüssel „Dump angepasst“: Wert „C000,8000-4000“: Der "
                  "Start-Offset ist nicht kleiner als der End-Offset, gelesen wird "
                  "„XXXX,XXXX-XXXX“ (nicht gesetzt)\n");
}

TEST_F(CliEndToEnd, NewWritesTheDefaultFile) {
    const std::string fresh = temp_.File("dir/ZENTROVA.INI");
    // Run inside the empty directory, where new finds no file in its way and creates ZENTROVA.INI
    // under its default name.
    TCliRun r = RunZux({"new"}, temp_.File("dir"));
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(r.Out + r.Err, "");
    EXPECT_EQ(ReadBytes(fresh), DefaultBytes());
    // The content is no settings file at all, yet it counts as an existing file: refused without
    // --force, replaced with it.
    WriteBytes(temp_.File("other.ini"), "x");
    r = Zux({"new", "-f", "other.ini"});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(ReadBytes(temp_.File("other.ini")), "x");
    r = Zux({"new", "--force", "-f", "other.ini"});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(ReadBytes(temp_.File("other.ini")), DefaultBytes());
}

TEST_F(CliEndToEnd, WithoutAFileEverySubcommandSaysSo) {
    // new is left out of the list, since an empty directory is where it succeeds.
    const std::string empty = temp_.File("dir");
    for (const auto& [args, code] :
         std::vector<std::pair<std::vector<std::string>, int>>{{{"show"}, 1},
                                                               {{"get", "Mainboard"}, 1},
                                                               {{"set", "Mainboard=Ja"}, 1},
                                                               {{"check"}, 2},
                                                               {{"diff", "--defaults"}, 2}}) {
        const TCliRun r = RunZux(args, empty);
        EXPECT_EQ(r.ExitCode, code) << args[0];
        EXPECT_EQ(r.Out, "");
        EXPECT_NE(r.Err.find("keine ZENTROVA.INI im aktuellen Verzeichnis"), std::string::npos)
            << r.Err;
    }
    // Checked after all the calls: a set that finds no file must not create one from the defaults.
    EXPECT_FALSE(std::filesystem::exists(temp_.File("dir/ZENTROVA.INI")));
}

TEST_F(CliEndToEnd, FindsTheFileInAnotherLetterCase) {
    const std::string dir = temp_.File("dir");
    // The one file in the directory has a lower-case name. On a file system that tells letter case
    // apart, saving under the standard spelling would leave two files.
    WriteBytes(dir + "/zentrova.ini", WithLine(DefaultBytes(), "Mainboard......", "Nein"));
    TCliRun r = RunZux({"set", "Mainboard=Ja"}, dir);
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(r.Out, "Mainboard: Nein -> Ja\n");
    EXPECT_EQ(ReadBytes(dir + "/zentrova.ini"), DefaultBytes());
    EXPECT_FALSE(std::filesystem::exists(dir + "/ZENTROVA.INI"));
}

// Root reads every file, so the permission cases run as nobody.
TEST_F(CliEndToEnd, UnreadableFileAndFailedSave) {
    const std::string dir = temp_.File("dir");
    // The user nobody must be able to pass through the parent directory, or both runs would fail
    // before they reach the case they test.
    ASSERT_EQ(chmod(Dir().c_str(), 0755), 0);
    WriteBytes(dir + "/locked.ini", DefaultBytes());
    WriteBytes(dir + "/ZENTROVA.INI", DefaultBytes());
    ASSERT_EQ(chmod((dir + "/locked.ini").c_str(), 0), 0);
    // The file itself is writable for everyone, so the refusal to save has to come from the
    // directory, which the next line closes to new entries.
    ASSERT_EQ(chmod((dir + "/ZENTROVA.INI").c_str(), 0666), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    // The outcome leaves the lambda as a number: 10 for a wrong answer of check, 11 for one of
    // set, 0 when both are right. kCannotDrop is kept apart from these.
    const int code = RunAsNobody([&] {
        const TCliRun check = RunZux({"check", "-f", "locked.ini"}, dir);
        if (check.ExitCode != 2 || !check.Out.empty() ||
            check.Err != "zux check: locked.ini: keine Leseberechtigung\n") {
            return 10;
        }
        // The directory takes no new file, so the safe save cannot go on.
        const TCliRun set = RunZux({"set", "Mainboard=Nein"}, dir);
        if (set.ExitCode != 1 || !set.Out.empty() ||
            set.Err !=
                "zux set: ZENTROVA.INI: nicht gespeichert: Das Verzeichnis ist "
                "schreibgeschützt.\n" ||
            std::count(set.Err.begin(), set.Err.end(), '\n') != 1) {
            return 11;
        }
        return 0;
    });
    // Restored before any way out of the test, because entries of a directory without write
    // permission cannot be removed by an ordinary user.
    chmod(dir.c_str(), 0755);
    if (code == kCannotDrop) {
        GTEST_SKIP() << "cannot drop privileges";
    }
    EXPECT_EQ(code, 0);
    // Read after the permissions are back: the failed save must not have truncated or partly
    // rewritten the file.
    EXPECT_EQ(ReadBytes(dir + "/ZENTROVA.INI"), DefaultBytes());
}

}  // namespace
