#include "app/cli/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TArgsCase {
    std::vector<std::string> Args;
    TCliAction Action;
    std::string Problem;  // for Usage: the line, else ""
};

class ArgumentsTest : public testing::TestWithParam<TArgsCase> {};

TEST_P(ArgumentsTest, GivesTheActionOrTheUsageLine) {
    const TArgsCase& c = GetParam();
    const TCliRequest r = ParseCommandLine(c.Args);
    EXPECT_EQ(r.Action, c.Action);
    EXPECT_EQ(r.Problem, c.Problem);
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
        TArgsCase{{"show", "--json", "-f", "x"}, TCliAction::Show, ""},
        TArgsCase{{"get", "Mainboard", "-fx"}, TCliAction::Get, ""},
        TArgsCase{{"set", "--dry-run", "Mainboard=Ja"}, TCliAction::Set, ""},
        TArgsCase{{"set", "-n", "--file=x", "Mainboard=Ja"}, TCliAction::Set, ""},
        TArgsCase{{"check"}, TCliAction::Check, ""},
        TArgsCase{{"diff", "--defaults"}, TCliAction::Diff, ""},
        TArgsCase{{"diff", "andere.ini"}, TCliAction::Diff, ""},
        TArgsCase{{"new", "--force"}, TCliAction::New, ""},
        TArgsCase{{"--bogus"}, TCliAction::Usage, "zux: unbekannte Option „--bogus“"},
        TArgsCase{{"-x"}, TCliAction::Usage, "zux: unbekannte Option „-x“"},
        TArgsCase{{"-"}, TCliAction::Usage, "zux: unbekannte Option „-“"},
        TArgsCase{{""}, TCliAction::Usage, "zux: leerer Name statt DATEI oder VERZEICHNIS"},
        TArgsCase{{"a.ini", "b.ini"}, TCliAction::Usage, "zux: überzähliges Argument „b.ini“"},
        TArgsCase{{"--version", "x"}, TCliAction::Usage, "zux: überzähliges Argument „x“"},
        TArgsCase{{"get"}, TCliAction::Usage, "zux get: SCHLÜSSEL fehlt"},
        TArgsCase{{"set"}, TCliAction::Usage, "zux set: SCHLÜSSEL=WERT oder --from DATEI fehlt"},
        TArgsCase{{"set", "--from", "a.txt"}, TCliAction::Set, ""},
        TArgsCase{
            {"set", "--json", "--from=-", "--from", "b.ini", "Mainboard=Ja"}, TCliAction::Set, ""},
        TArgsCase{{"set", "--from", "-", "--from", "-"},
                  TCliAction::Usage,
                  "zux set: die Standardeingabe (--from -) nur einmal"},
        TArgsCase{{"set", "--from"},
                  TCliAction::Usage,
                  "zux set: Option „--from“ braucht ein Argument (DATEI)"},
        TArgsCase{{"get", "--json", "Mainboard"}, TCliAction::Get, ""},
        TArgsCase{{"diff", "--json", "--defaults"}, TCliAction::Diff, ""},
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
        TArgsCase{{"diff", "a", "b"}, TCliAction::Usage, "zux diff: überzähliges Argument „b“"}));

TEST(ArgumentsTest, KeepsTheFileAndTheOperandsAsTyped) {
    const TCliRequest r = ParseCommandLine({"set", "Monitor über VESA-DDC ermitteln=ja", "-f",
                                            "/tmp/Ä b.ini", "DATEINAME1=c:\\a=b.txt"});
    ASSERT_EQ(r.Action, TCliAction::Set);
    EXPECT_EQ(r.File, "/tmp/Ä b.ini");
    EXPECT_TRUE(r.FileGiven);
    EXPECT_EQ(r.Operands, (std::vector<std::string>{"Monitor über VESA-DDC ermitteln=ja",
                                                    "DATEINAME1=c:\\a=b.txt"}));
    const TCliRequest editor = ParseCommandLine({"/srv/zentrova"});
    EXPECT_EQ(editor.File, "/srv/zentrova");
    const TCliRequest from = ParseCommandLine({"set", "--from", "a.txt", "--from", "-"});
    EXPECT_EQ(from.From, (std::vector<std::string>{"a.txt", "-"}));
}

}  // namespace
