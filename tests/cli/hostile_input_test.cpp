// SPDX-License-Identifier: MIT
// Input made to break the command line: each case gets a German refusal,
// exit code 1, a short message with no control byte in it, and the file
// stays as it was.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/cli/ini_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the real binary in a fresh temporary directory on oversized, malformed or escape-carrying
// input and judges it by exit code, both output streams and the bytes left on disk. The table of
// cases drives one parameterised test: the fixture first writes a known INI file, the case may add
// in.txt, and the file is compared again after the run. Captured output goes through a small UTF-8
// decoder that reports the first byte a terminal could act on. Further tests run the check command
// on a missing file, on thousands of bad lines and on a file just over the size limit, where the
// amount of output matters as well.
struct THostileCase {
    std::string Name;
    std::function<std::string()> Source;  // written to in.txt; none: no file
    std::vector<std::string> Args;
    std::string Said;  // a part of standard error
};

// Reserves the full size first, so the two million one-byte appends of the long cases need a
// single allocation. With times 0 the result is empty.
std::string Repeated(const std::string& part, size_t times) {
    std::string out;
    out.reserve(part.size() * times);
    for (size_t i = 0; i < times; ++i) {
        out += part;
    }
    return out;
}

// A character that a terminal would take as the start of a command (C0 but
// the line end, DEL, C1), or a byte that is not UTF-8.
std::string FirstControlByte(const std::string& text) {
    // The index moves by whole sequences, so it always stands on a lead byte. An empty result
    // means the text passed; otherwise the result gives the value in decimal and the byte offset.
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Continuation bytes 0x80 to 0xBF and the leads 0xC0 and 0xC1 get length 0, which the next
        // test reports. A lone 0x9B is caught this way, and so is a sequence cut off by the end of
        // the text.
        const size_t n = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC2 ? 2
                                        : 0;
        if (n == 0 || i + n > text.size()) {
            return "byte " + std::to_string(lead) + " at " + std::to_string(i);
        }
        // The shift keeps just the payload bits of the lead: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C2 9B that leaves 2, and (2 << 6) | 0x1B gives 0x9B, a C1 control
        // that is valid UTF-8 and shows up only after decoding.
        char32_t ch = n == 1 ? lead : lead & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return "byte " + std::to_string(lead) + " at " + std::to_string(i);
            }
            ch = (ch << 6) | (next & 0x3F);
        }
        if ((ch < 0x20 && ch != '\n') || (ch >= 0x7F && ch <= 0x9F)) {
            return "character " + std::to_string(ch) + " at " + std::to_string(i);
        }
        i += n;
    }
    return "";
}

class HostileInput : public testing::TestWithParam<THostileCase> {
  protected:
    // Known bytes go in before each case, so the comparison at the end of the test reveals any
    // write by a refused call.
    void SetUp() override { WriteBytes(temp_.File("ZENTROVA.INI"), DefaultBytes()); }
    TTempDir temp_;
};

TEST_P(HostileInput, IsRefusedInAShortCleanMessage) {
    const THostileCase& c = GetParam();
    // A nullptr source makes an empty std::function, which tests false; such cases carry their
    // input in the arguments alone.
    if (c.Source) {
        WriteBytes(temp_.File("in.txt"), c.Source());
    }
    const TCliRun r = RunZux(c.Args, temp_.Path().string());
    // Failure output is cut to 400 bytes, because a message that wrongly echoed its input could be
    // two million bytes long.
    EXPECT_EQ(r.ExitCode, 1) << r.Err.substr(0, 400);
    EXPECT_NE(r.Err.find(c.Said), std::string::npos) << r.Err.substr(0, 400);
    // The same limit holds for the two-million-byte inputs, so a message can quote no more than a
    // small piece of them.
    EXPECT_LT(r.Err.size(), 1000u);
    EXPECT_EQ(FirstControlByte(r.Err), "") << r.Err.substr(0, 400);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(ReadBytes(temp_.File("ZENTROVA.INI")), DefaultBytes());
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// THostileCase. Without it a failing case would be printed as a dump of the object's bytes.
void PrintTo(const THostileCase& c, std::ostream* os) {
    *os << c.Name;
}

const std::string kEsc = "\x1B]2;PWNED\x07";

INSTANTIATE_TEST_SUITE_P(
    Table, HostileInput,
    testing::Values(
        THostileCase{
            "DeepJson",
            [] { return "{\"Mainboard\": " + Repeated("[", 50000) + Repeated("]", 50000) + "}"; },
            {"set", "--from", "in.txt"},
            "verschachtelt"},
        THostileCase{"NumberOutOfRange",
                     [] { return std::string("{\"Mainboard\": 1e999}"); },
                     {"set", "--from", "in.txt"},
                     "Zahl"},
        THostileCase{"LongLine",
                     [] { return Repeated("X", 2000000) + "\n"; },
                     {"set", "--from", "in.txt"},
                     "in.txt:1:"},
        THostileCase{"LongUnknownKey",
                     [] { return Repeated("X", 2000000) + "=Ja\n"; },
                     {"set", "--from", "in.txt"},
                     "unbekannter Schlüssel"},
        THostileCase{"LongValue",
                     [] { return "Mainboard=" + Repeated("J", 2000000) + "\n"; },
                     {"set", "--from", "in.txt"},
                     "Mainboard"},
        THostileCase{"EscapeInAValueLine",
                     [] { return "Mainboard=" + kEsc + "\n"; },
                     {"set", "--from", "in.txt"},
                     "\\x1B]2;PWNED\\x07"},
        THostileCase{"EscapeInAJsonValue",
                     [] { return "{\"Mainboard\": \"\\u001b]2;PWNED\\u0007\\u009b\"}"; },
                     {"set", "--from", "in.txt"},
                     "\\x1B]2;PWNED"},
        THostileCase{"EscapeInAKeyOfTheCommandLine", nullptr, {"set", kEsc + "=1"}, "\\x1B"},
        THostileCase{"C1InAKeyOfTheCommandLine",
                     nullptr,
                     {"set",
                      "Main\xC2\x9B"
                      "board=1"},
                     "\\u009B"},
        THostileCase{"LoneC1ByteInAValue",
                     nullptr,
                     {"set",
                      "DATEINAME1=A\x9B"
                      "B"},
                     "\\x9B"},
        THostileCase{"EscapeInAFileName", nullptr, {"set", "-f", kEsc, "Mainboard=Ja"}, "\\x1B"},
        THostileCase{"EscapeInASourceName", nullptr, {"set", "--from", kEsc}, "\\x1B"},
        THostileCase{"SameKeyTwiceOnTheCommandLine",
                     nullptr,
                     {"set", "Mainboard=Nein", "MAINBOARD=Ja"},
                     "„MAINBOARD“ nennt denselben Schlüssel wie „Mainboard“"},
        THostileCase{
            "SameKeyTwiceInLines",
            [] { return std::string("Mainboard=Nein\n; dazwischen\nmainboard......=Ja\n"); },
            {"set", "--from", "in.txt"},
            "in.txt:3: „mainboard......“ nennt denselben Schlüssel wie „Mainboard“ in Zeile 1"},
        THostileCase{"SameKeyTwiceInJson",
                     [] { return std::string(R"({"Mainboard": "Nein", "MAINBOARD": "Ja"})"); },
                     {"set", "--from", "in.txt"},
                     "„MAINBOARD“ nennt denselben Schlüssel wie „Mainboard“"},
        THostileCase{
            "SameKeyTwiceInTheValuesOfShowJson",
            [] {
                // The repeated key sits one level down, inside "values", so the duplicate check
                // has to cover the nested object too.
                return std::string(
                    R"({"file": "A.INI", "values": {"Mainboard": "Nein", "mainboard": "Ja"}})");
            },
            {"set", "--from", "in.txt"},
            "„mainboard“ nennt denselben Schlüssel wie „Mainboard“"},
        THostileCase{"SameSpellingTwiceInJson",
                     [] { return std::string(R"({"Mainboard": "Nein", "Mainboard": "Ja"})"); },
                     {"set", "--from", "in.txt"},
                     "„Mainboard“ nennt denselben Schlüssel wie „Mainboard“"}),
    [](const testing::TestParamInfo<THostileCase>& info) { return info.param.Name; });

// What the editor shows of a path is escaped the same way; check names a
// file it cannot read without a raw byte of its name.
TEST(HostileInputCheck, NamesAFileItCannotFindWithEscapes) {
    TTempDir temp;
    const TCliRun r = RunZux({"check", "-f", "\x1B[31mrot"}, temp.Path().string());
    EXPECT_NE(r.ExitCode, 0);
    // The expected text is a literal backslash followed by x1B, not the ESC byte. The two streams
    // are joined because the test leaves open which one carries the message.
    EXPECT_NE((r.Out + r.Err).find("\\x1B[31mrot"), std::string::npos) << r.Out << r.Err;
    EXPECT_EQ(FirstControlByte(r.Err), "");
    EXPECT_EQ(FirstControlByte(r.Out), "");
}

}  // namespace

namespace {

// check on a file of thousands of damaged lines: the first findings and how
// many more there are, so that time and memory stay in proportion.
class HostileCheck : public testing::Test {
  protected:
    TCliRun Check(const std::string& bytes) {
        WriteBytes(temp_.File("ZENTROVA.INI"), bytes);
        return RunZux({"check"}, temp_.Path().string());
    }
    // Counts line ends, so a last line without one would not be included.
    static size_t Lines(const std::string& text) {
        return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    }
    TTempDir temp_;
};

// 5000 damaged lines give 1000 listed findings and one closing line for the other 4000, hence 1001
// lines of output.
TEST_F(HostileCheck, ListsTheFirstThousandFindingsAndCountsTheRest) {
    const TCliRun r = Check(DefaultBytes() + Repeated("kaputt\r\n", 5000));
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(Lines(r.Out), 1001u) << r.Err;
    EXPECT_NE(r.Out.find("ZENTROVA.INI: Weitere 4000 Befunde werden nicht einzeln aufgeführt"),
              std::string::npos)
        << r.Out.substr(r.Out.size() - 300);
}

// The 50 appended lines repeat a key the default file already has, making 51 places: ten are named
// and 41 counted. The 50 findings are one fewer than the places.
TEST_F(HostileCheck, AKeyInManyLinesNamesTheFirstTenOfThem) {
    const TCliRun r = Check(DefaultBytes() + Repeated("Mainboard......=Ja\r\n", 50));
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(Lines(r.Out), 50u);
    const size_t first = r.Out.find("steht mehrfach (Zeilen ");
    // Has to be an ASSERT: the search and the substr below start at this position, and substr
    // throws when given npos.
    ASSERT_NE(first, std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find(" und 41 weitere), es gilt Zeile ", first), std::string::npos)
        << r.Out.substr(first, 200);
    // An average of 250 bytes per finding keeps the output from growing with the square of the
    // number of repeats, as it would if each finding listed every line.
    EXPECT_LT(r.Out.size(), 50u * 250u);
}

TEST_F(HostileCheck, RefusesAFileLargerThanSixteenMebibytesUnread) {
    const std::string path = temp_.File("GROSS.INI");
    WriteBytes(path, DefaultBytes());
    // Extends the file with zero bytes to 16777217, one byte past the limit, without writing 16
    // MiB from the test.
    ASSERT_EQ(truncate(path.c_str(), 16 * 1024 * 1024 + 1), 0);
    const TCliRun r = RunZux({"check", "-f", "GROSS.INI"}, temp_.Path().string());
    EXPECT_NE(r.ExitCode, 0);
    EXPECT_NE((r.Out + r.Err).find("größer als 16 MiB"), std::string::npos) << r.Out << r.Err;
}

}  // namespace
