// SPDX-License-Identifier: MIT
#include "app/cli/arguments.h"

#include "app/cli/command_table.h"
#include "app/cli/help_text.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Feeds argument lists to the command line parser and compares the action, the usage line and the
// subcommand row it returns, then checks the tables of subcommands and options and the help text.
// The table rows run as parameterised tests, and the tests after them look at what a single row
// can't hold, such as operands and repeated options. The CommandTable tests walk the live tables,
// so a new subcommand or option is checked without a new row here.
struct TArgsCase {
    std::vector<std::string> Args;
    TCliAction Action;
    std::string Problem;  // for Usage: the line, else ""
};

// Holds no state. The rows run as suite Table/ArgumentsTest, so the plain TEST below can use the
// name ArgumentsTest without a clash of fixtures.
class ArgumentsTest : public testing::TestWithParam<TArgsCase> {};

// The conditional evaluates Args.at(0) for Subcommand rows alone, so the row with no arguments
// can't throw. Those rows must therefore start with the subcommand's word.
TEST_P(ArgumentsTest, GivesTheActionOrTheUsageLine) {
    const TArgsCase& c = GetParam();
    const TCliRequest r = ParseCommandLine(c.Args);
    EXPECT_EQ(r.Action, c.Action);
    // Compared for every row, so an action other than Usage must leave the line empty.
    EXPECT_EQ(r.Problem, c.Problem);
    // The subcommand's own row, and only for a subcommand to run.
    EXPECT_EQ(r.Subcommand,
              c.Action == TCliAction::Subcommand ? FindSubcommand(c.Args.at(0)) : nullptr);
}

// ctest lists each row by its place and its words.
std::string Named(const testing::TestParamInfo<TArgsCase>& info) {
    // The index goes in because googletest refuses two tests of one name, and rows such as "-" and
    // "" have no letter or digit to tell them apart.
    return CaseName(info.index, info.param.Args);
}

// Every wrong call names what is wrong, in one line, before anything is read.
INSTANTIATE_TEST_SUITE_P(
    Table, ArgumentsTest,
    testing::Values(
        TArgsCase{{}, TCliAction::Editor, ""}, TArgsCase{{"-h"}, TCliAction::Help, ""},
        TArgsCase{{"--help"}, TCliAction::Help, ""}, TArgsCase{{"-V"}, TCliAction::Version, ""},
        TArgsCase{{"--version"}, TCliAction::Version, ""},
        TArgsCase{{"get", "--help"}, TCliAction::Help, ""},
        TArgsCase{{"ZENTROVA.INI"}, TCliAction::Editor, ""},
        TArgsCase{{"--", "-datei.ini"}, TCliAction::Editor, ""},
        TArgsCase{{"show", "--json", "-f", "x"}, TCliAction::Subcommand, ""},
        TArgsCase{{"get", "Mainboard", "-fx"}, TCliAction::Subcommand, ""},
        TArgsCase{{"set", "--dry-run", "Mainboard=Ja"}, TCliAction::Subcommand, ""},
        TArgsCase{{"set", "-n", "--file=x", "Mainboard=Ja"}, TCliAction::Subcommand, ""},
        TArgsCase{{"check"}, TCliAction::Subcommand, ""},
        TArgsCase{{"diff", "--defaults"}, TCliAction::Subcommand, ""},
        TArgsCase{{"diff", "andere.ini"}, TCliAction::Subcommand, ""},
        TArgsCase{{"new", "--force"}, TCliAction::Subcommand, ""},
        TArgsCase{{"--bogus"}, TCliAction::Usage, "zux: unbekannte Option „--bogus“"},
        TArgsCase{{"-x"}, TCliAction::Usage, "zux: unbekannte Option „-x“"},
        TArgsCase{{"-"}, TCliAction::Usage, "zux: unbekannte Option „-“"},
        TArgsCase{{""}, TCliAction::Usage, "zux: leerer Name statt DATEI oder VERZEICHNIS"},
        TArgsCase{{"a.ini", "b.ini"}, TCliAction::Usage, "zux: überzähliges Argument „b.ini“"},
        TArgsCase{{"--version", "x"}, TCliAction::Usage, "zux: überzähliges Argument „x“"},
        TArgsCase{{"get"}, TCliAction::Usage, "zux get: SCHLÜSSEL fehlt"},
        TArgsCase{{"set"}, TCliAction::Usage, "zux set: SCHLÜSSEL=WERT oder --from DATEI fehlt"},
        TArgsCase{{"set", "--from", "a.txt"}, TCliAction::Subcommand, ""},
        TArgsCase{{"set", "--json", "--from=-", "--from", "b.ini", "Mainboard=Ja"},
                  TCliAction::Subcommand,
                  ""},
        TArgsCase{{"set", "--from", "-", "--from", "-"},
                  TCliAction::Usage,
                  "zux set: die Standardeingabe (--from -) nur einmal"},
        TArgsCase{{"set", "--from"},
                  TCliAction::Usage,
                  "zux set: Option „--from“ braucht ein Argument (DATEI)"},
        TArgsCase{{"get", "--json", "Mainboard"}, TCliAction::Subcommand, ""},
        TArgsCase{{"diff", "--json", "--defaults"}, TCliAction::Subcommand, ""},
        TArgsCase{
            {"show", "--from", "x"}, TCliAction::Usage, "zux show: unbekannte Option „--from“"},
        TArgsCase{{"set", "Mainboard"},
                  TCliAction::Usage,
                  "zux set: „Mainboard“ ist kein Paar SCHLÜSSEL=WERT"},
        TArgsCase{{"show", "x"}, TCliAction::Usage, "zux show: überzähliges Argument „x“"},
        TArgsCase{{"show", "-f"},
                  TCliAction::Usage,
                  "zux show: Option „-f“ braucht ein Argument (DATEI)"},
        TArgsCase{{"new", "--json"}, TCliAction::Usage, "zux new: unbekannte Option „--json“"},
        TArgsCase{
            {"check", "--force"}, TCliAction::Usage, "zux check: unbekannte Option „--force“"},
        TArgsCase{{"new", "-V"}, TCliAction::Usage, "zux new: unbekannte Option „-V“"},
        TArgsCase{{"diff"}, TCliAction::Usage, "zux diff: --defaults oder ANDERE_DATEI fehlt"},
        TArgsCase{{"diff", "--defaults", "x"},
                  TCliAction::Usage,
                  "zux diff: --defaults und „x“ schließen sich aus"},
        TArgsCase{{"diff", "a", "b"}, TCliAction::Usage, "zux diff: überzähliges Argument „b“"},
        // Options named as typed, the long form too.
        TArgsCase{{"show", "--json=1"},
                  TCliAction::Usage,
                  "zux show: Option „--json“ erlaubt kein Argument"},
        TArgsCase{{"new", "--force=ja"},
                  TCliAction::Usage,
                  "zux new: Option „--force“ erlaubt kein Argument"},
        TArgsCase{{"--help=1"}, TCliAction::Usage, "zux: Option „--help“ erlaubt kein Argument"},
        TArgsCase{{"show", "--file"},
                  TCliAction::Usage,
                  "zux show: Option „--file“ braucht ein Argument (DATEI)"},
        TArgsCase{
            {"get", "--bogus=1", "x"}, TCliAction::Usage, "zux get: unbekannte Option „--bogus“"},
        TArgsCase{{"set", "-nq", "a=b"}, TCliAction::Usage, "zux set: unbekannte Option „-q“"},
        TArgsCase{{"show", "-ü"}, TCliAction::Usage, "zux show: unbekannte Option „-ü“"},
        TArgsCase{{"-ü"}, TCliAction::Usage, "zux: unbekannte Option „-ü“"},
        TArgsCase{{"set", "--help"}, TCliAction::Help, ""},
        TArgsCase{{"diff", "-h", "--bogus"}, TCliAction::Help, ""},
        TArgsCase{{"sett"}, TCliAction::Editor, ""}),
    Named);

TEST(ArgumentsTest, KeepsTheFileAndTheOperandsAsTyped) {
    // The option stands between two operands, so this also shows that an operand after -f FILE is
    // still collected.
    const TCliRequest r = ParseCommandLine({"set", "Monitor über VESA-DDC ermitteln=ja", "-f",
                                            "/tmp/Ä b.ini", "DATEINAME1=c:\\a=b.txt"});
    // Stops here on a usage error, as the fields below would then say nothing useful.
    ASSERT_EQ(r.Action, TCliAction::Subcommand);
    EXPECT_EQ(r.File, "/tmp/Ä b.ini");
    EXPECT_TRUE(r.FileGiven);
    // The subcommand's word is not among the operands, the order is the typed one, and the second
    // "=" in DATEINAME1=c:\a=b.txt stays inside the operand.
    EXPECT_EQ(r.Operands, (std::vector<std::string>{"Monitor über VESA-DDC ermitteln=ja",
                                                    "DATEINAME1=c:\\a=b.txt"}));
    // A bare path for the editor lands in the same field that -f fills for a subcommand.
    const TCliRequest editor = ParseCommandLine({"/srv/zentrova"});
    EXPECT_EQ(editor.File, "/srv/zentrova");
    // Repeated --from arguments add up in typed order, and "-" is kept as a plain word. One "-" is
    // accepted; the table above has the usage line for two.
    const TCliRequest from = ParseCommandLine({"set", "--from", "a.txt", "--from", "-"});
    EXPECT_EQ(from.From, (std::vector<std::string>{"a.txt", "-"}));
}

// The table's rows must make a parser getopt can run: no option twice for
// a subcommand. (A row without a handler, an action without a row and an
// option listed twice in a row do not compile.)
TEST(CommandTable, EverySubcommandOnceAndItsOptionsApart) {
    std::set<std::string_view> words;
    for (const TSubcommand& sub : Subcommands()) {
        // insert gives false in second when the word is already in the set, which is how a
        // duplicate row shows.
        EXPECT_TRUE(words.insert(sub.Word).second) << sub.Word;
        // Compares addresses: the lookup must return this very row, not an equal one.
        EXPECT_EQ(FindSubcommand(sub.Word), &sub) << sub.Word;
        EXPECT_FALSE(sub.Help.empty()) << sub.Word;
        EXPECT_LE(sub.MinOperands, sub.MaxOperands) << sub.Word;
        // Both directions at once: a subcommand without operands has no name for them, and one
        // that takes operands must have one.
        EXPECT_EQ(sub.MaxOperands == 0, sub.OperandName.empty()) << sub.Word;
        // Fresh sets for each subcommand, because several may take --json while none may have it
        // twice.
        std::set<std::string_view> longs;
        std::set<char> shorts;
        for (const TCliOption& o : SubcommandOptions()) {
            if (!TakesOption(sub, o)) {
                continue;
            }
            EXPECT_TRUE(longs.insert(o.Long).second) << sub.Word << " --" << o.Long;
            // Short is 0 for an option without a letter. The test for 0 comes first so that two
            // such options don't collide in the set.
            EXPECT_TRUE(o.Short == 0 || shorts.insert(o.Short).second)
                << sub.Word << " -" << o.Short;
        }
        // The help option is looked up apart from SubcommandOptions(), so its two names must stay
        // free in every subcommand.
        EXPECT_FALSE(longs.contains(HelpOption().Long)) << sub.Word;
        EXPECT_FALSE(shorts.contains(HelpOption().Short)) << sub.Word;
    }
    for (const TCliOption& o : SubcommandOptions()) {
        // A repeated option is told by its list of arguments.
        EXPECT_TRUE(o.Given != nullptr || o.Values != nullptr) << o.Long;
        // An option has a text for its argument exactly when it has a place to store one, in Value
        // or in Values. With the next check that place is one of the two, never both.
        EXPECT_EQ(o.Argument.empty(), o.Value == nullptr && o.Values == nullptr) << o.Long;
        EXPECT_TRUE(o.Value == nullptr || o.Values == nullptr) << o.Long;
        EXPECT_FALSE(SubcommandsTaking(o).empty()) << o.Long << " is taken by no subcommand";
    }
}

// Near enough are swapped neighbours (shwo), one letter too many (checks), one missing (dif) and
// another letter case (Get). "setup" is two letters past "set" and gives the empty word. The
// parser itself still takes "sett" for the editor, as its row above shows.
TEST(CommandTable, NamesTheSubcommandATypoMeant) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"sett", "set"},     {"shwo", "show"}, {"chekc", "check"}, {"dif", "diff"},
        {"nwe", "new"},      {"Get", "get"},   {"s", ""},          {"setup", ""},
        {"checks", "check"}, {"zentrova", ""}};
    for (const auto& [typed, meant] : cases) {
        EXPECT_EQ(NearestSubcommand(typed), meant) << typed;
    }
}

// Each subcommand's own help: its synopsis, its options and no other's.
TEST(CommandTable, SubcommandHelpListsItsOwnOptions) {
    const std::string overview = HelpText();
    for (const TSubcommand& sub : Subcommands()) {
        const std::string help = HelpText(sub.Word);
        SCOPED_TRACE(help);
        // rfind from position 0 can match only at the very start, so this tests the beginning of
        // the text without searching the rest.
        EXPECT_EQ(help.rfind("Aufruf: zux " + std::string(sub.Word), 0), 0u);
        // The line break, the two blanks and the blank behind the word pin an entry of the list,
        // so the word inside running text doesn't count.
        EXPECT_NE(overview.find("\n  " + std::string(sub.Word) + " "), std::string::npos);
        EXPECT_NE(help.find("-h, --help"), std::string::npos);
        for (const TCliOption& o : SubcommandOptions()) {
            // Without the blank at the end, an option whose name begins a longer one would be
            // found inside that one.
            const bool listed = help.find("--" + std::string(o.Long) + " ") != std::string::npos;
            // Fails both for an option left out and for one listed though the subcommand refuses
            // it.
            EXPECT_EQ(listed, TakesOption(sub, o)) << o.Long;
            // The general help has to name the options of all subcommands, whichever one this
            // round is about.
            EXPECT_NE(overview.find("--" + std::string(o.Long)), std::string::npos) << o.Long;
        }
    }
}

}  // namespace
