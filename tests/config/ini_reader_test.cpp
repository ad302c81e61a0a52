// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "byte_sources.h"
#include "config/cp437_literal.h"
#include "config/hex_address.h"
#include "config/ini_reader.h"
#include "tests/support/fake_ini_ui.h"

namespace {

// One read with its input and outcome. A test sets Ui and Record.IniPath before calling ReadFrom
// and looks at all three members afterwards.
struct TRead {
    TSettings Record;
    TFakeIniUi Ui;
    TReadResult Result = TReadResult::Ok;
};

// Reads the bytes as a stream handed out in pieces of `piece`, and again
// whole from memory as the editor reads a file: both must come to the same
// record, the same boxes and the same result.
void ReadFrom(TRead& read, const std::string& bytes, size_t piece = 1 << 16) {
    // The second read gets its own record and ui. Both are copied before the first read starts,
    // because afterwards read.Ui would already hold that read's boxes and the comparison of the
    // lists would fail.
    TRead whole;
    whole.Ui = read.Ui;  // answers as the test set it up
    whole.Record.IniPath = read.Record.IniPath;
    // Clearing leaves IniPath alone, which is why the tests can set it before the call and still
    // find it in the record afterwards.
    ClearSettings(read.Record);
    TStringSource source(bytes, piece);
    read.Result = ReadIniLines(read.Ui, read.Record, source, "ZENTROVA.INI");

    ClearSettings(whole.Record);
    whole.Result = ReadIniBytes(whole.Ui, whole.Record, bytes, "ZENTROVA.INI");
    EXPECT_TRUE(whole.Record == read.Record) << "read whole from memory";
    EXPECT_EQ(whole.Result, read.Result);
    EXPECT_EQ(whole.Ui.Errors, read.Ui.Errors);
    EXPECT_EQ(whole.Ui.Notes, read.Ui.Notes);
    EXPECT_EQ(whole.Ui.Questions, read.Ui.Questions);
}

// Turns a _cp437 literal into a std::string. Keys and names with umlauts need it, since the reader
// compares CP437 bytes and the UTF-8 bytes of this source would not match.
std::string Cp(std::string_view cp437) {
    return std::string(cp437);
}

// One input with its expected outcome. Expect changes only the fields the input should set, so the
// comparison of whole records also catches a field changed by mistake. Errors may be left out and
// then means that no box is allowed.
struct TVariant {
    const char* Name;
    std::string Bytes;
    std::function<void(TSettings&)> Expect;  // applied to a cleared record
    std::vector<std::string> Errors = {};
};

const std::string kCom(kComAddrMessage);
const std::string kLpt(kLptAddrMessage);
const std::string kDump(kDumpLineMessage);

// A COMX line sets both fields to the same text, whether the value was good or replaced by the
// placeholder. Setting just one here would make the record comparison fail.
void SetCom(TSettings& s, const char* value) {
    s.ComXAddr = s.ComXAddrKept = value;
}

TEST(IniReaderTest, AcceptedVariants) {
    // Some values follow from counting. The screen mode is stored as the digit less one, so 3
    // gives 2 and 2 gives 1, while 4 or 03 puts the limit back to 0 even after a good line.
    // "Diagnose COMX..=" has 16 characters, and the value is what follows the first 16 of the
    // line: with "xyz" in front, "..=2F8" is left, which is no address, so the placeholder and a
    // box result. Short addresses are padded to four digits: 3F8 becomes 03F8.
    const TVariant variants[] = {
        {"lower case yes", "grafikkartenerkennung=ja\r\n",
         [](TSettings& s) { s.GraphicsOpts = 1; }},
        {"upper Y", "GRAFIKKARTENERKENNUNG=Y\r\n", [](TSettings& s) { s.GraphicsOpts = 1; }},
        {"mixed yes", "Grafikkartenerkennung=yes\r\n", [](TSettings& s) { s.GraphicsOpts = 1; }},
        {"J", "Grafikkartenerkennung=J\r\n", [](TSettings& s) { s.GraphicsOpts = 1; }},
        {"blank after value", "Grafikkartenerkennung=Ja \r\n", [](TSettings&) {}},
        {"blanks around =", "Grafikkartenerkennung = Ja\r\n", [](TSettings&) {}},
        {"blank in front", " Grafikkartenerkennung=Ja\r\n", [](TSettings&) {}},
        {"comment after value", "Grafikkartenerkennung=Ja ;an\r\n", [](TSettings&) {}},
        {"unknown word", "Grafikkartenerkennung=Jawohl\r\n", [](TSettings&) {}},
        {"last line wins, one bit only",
         "Grafikkartenerkennung=Ja\r\nGrafikchipsatzerkennung=Ja\r\n\r\n"
         "Grafikkartenerkennung=Nein\r\n",
         [](TSettings& s) { s.GraphicsOpts = 2; }},
        {"no words clear", "PCI-Analyse=Ja\r\nPCI-Analyse=N\r\nMCA............=no\r\n",
         [](TSettings&) {}},
        {"umlaut key in any case", Cp("monitor über vesa-ddc ermitteln=JA\r\n"_cp437),
         [](TSettings& s) { s.GraphicsOpts = 4; }},
        {"nested hardware word", "bios 2000-test.=y\r\nLog.  Laufwerke=Ja\r\n",
         [](TSettings& s) {
             // A yes sets a single bit of the word that belongs to the key: here bit 4 of Bios,
             // and bit 1 of DriveReport for the second line.
             s.HardwareReport.Bios = 0x10;
             s.DriveReport = 2;
         }},
        {"screen mode 3", Cp("Höchster Bildschirmmodus=3"_cp437),
         [](TSettings& s) { s.ScreenModeLimit = 2; }},
        {"screen mode 2 lower case", Cp("höchster bildschirmmodus=2\r\n"_cp437),
         [](TSettings& s) { s.ScreenModeLimit = 1; }},
        {"screen mode 4", Cp("Höchster Bildschirmmodus=3\r\nHöchster Bildschirmmodus=4"_cp437),
         [](TSettings&) {}},
        {"screen mode 03", Cp("Höchster Bildschirmmodus=2\r\nHöchster Bildschirmmodus=03"_cp437),
         [](TSettings&) {}},
        // Once the screen-mode key took the line, the rest is a bare value.
        {"screen mode value is no key",
         Cp("Höchster Bildschirmmodus=Diagnose COMX..=2F8\r\n"_cp437), [](TSettings&) {}},
        {"file name upper-cased", "dateiname3..=c:\\autoexec.bat\r\n",
         [](TSettings& s) { s.ExtraFileNames[2] = "C:\\AUTOEXEC.BAT"; }},
        {"empty file name keeps the entry", "DATEINAME10.=x.txt\r\nDATEINAME10.=\r\n",
         [](TSettings& s) { s.ExtraFileNames[9] = "X.TXT"; }},
        {"file name with umlaut", Cp("DATEINAME1..=c:\\bücher.txt\r\n"_cp437),
         [](TSettings& s) { s.ExtraFileNames[0] = Cp("C:\\BÜCHER.TXT"_cp437); }},
        {"a name is no address line",
         "DATEINAME2..=c:\\dump angepasst.txt\r\nDATEINAME3..=Diagnose COMX..=zz\r\n",
         [](TSettings& s) {
             // The file name key takes the line before the address keys are looked for. Otherwise
             // the COMX text inside the second name would be found, as it is anywhere in a line,
             // and "zz" would raise a box.
             s.ExtraFileNames[1] = "C:\\DUMP ANGEPASST.TXT";
             s.ExtraFileNames[2] = "DIAGNOSE COMX..=ZZ";
         }},
        {"COMX empty", "Diagnose COMX..=\r\n", [](TSettings& s) { SetCom(s, "0000"); }},
        {"COMX 3F8", "Diagnose COMX..=3F8\r\n", [](TSettings& s) { SetCom(s, "03F8"); }},
        {"COMX placeholder", "Diagnose COMX..=XXXX\r\n", [](TSettings& s) { SetCom(s, "XXXX"); }},
        {"COMX with a blank",
         "Diagnose COMX..=3F8 \r\n",
         [](TSettings& s) { SetCom(s, "XXXX"); },
         {kCom}},
        {"COMX line shorter than 16", "DIAGNOSE COMX..\r\n",
         [](TSettings& s) { SetCom(s, "0000"); }},
        {"COMX anywhere, first 16 dropped",
         "xyzDiagnose COMX..=2F8\r\n",
         [](TSettings& s) { SetCom(s, "XXXX"); },
         {kCom}},
        {"bad COMX after good",
         "Diagnose COMX..=2F8\r\nDiagnose COMX..=zz\r\n",
         [](TSettings& s) { SetCom(s, "XXXX"); },
         {kCom}},
        {"LPTX", "diagnose lptx..=278\r\n",
         [](TSettings& s) { s.LptXAddr = s.LptXAddrKept = "0278"; }},
        {"LPTX bad, COM untouched",
         "Diagnose LPTX..=12345\r\n",
         [](TSettings& s) { s.LptXAddr = s.LptXAddrKept = "XXXX"; },
         {kLpt}},
        {"dump range", "Dump angepasst.=c000,0-fff\r\n",
         [](TSettings& s) { s.CustomDump = s.CustomDumpKept = "C000,0000-0FFF"; }},
        {"dump start above end",
         "Dump angepasst.=C000,8000-4000\r\n",
         [](TSettings& s) { s.CustomDump = s.CustomDumpKept = "XXXX,XXXX-XXXX"; },
         {kDump}},
        {"dump hyphen before comma",
         "Dump angepasst.=C000-1000,2000\r\n",
         [](TSettings& s) { s.CustomDump = s.CustomDumpKept = "XXXX,XXXX-XXXX"; },
         {kDump}},
        {"one box per bad line, in file order",
         "Diagnose COMX..=G\r\nDump angepasst.=1\r\nDiagnose LPTX..=G\r\n",
         [](TSettings& s) {
             // A bad line does not stop the read: the lines after it are still checked, and the
             // three values end as placeholders.
             SetCom(s, "XXXX");
             s.LptXAddr = s.LptXAddrKept = "XXXX";
             s.CustomDump = s.CustomDumpKept = "XXXX,XXXX-XXXX";
         },
         {kCom, kDump, kLpt}},
        {"LF alone ends a line", "Grafikkartenerkennung=Ja\nGrafikchipsatzerkennung=J\n",
         [](TSettings& s) { s.GraphicsOpts = 3; }},
        {"CR alone ends a line", "Grafikkartenerkennung=Ja\rGrafikchipsatzerkennung=J\r",
         [](TSettings& s) { s.GraphicsOpts = 3; }},
        {"LF CR is two line ends", "Grafikkartenerkennung=Ja\n\rGrafikchipsatzerkennung=J",
         [](TSettings& s) { s.GraphicsOpts = 3; }},
        {"Ctrl-Z ends the file", "Grafikkartenerkennung=Ja\r\n\x1AGrafikchipsatzerkennung=Ja\r\n",
         [](TSettings& s) { s.GraphicsOpts = 1; }},
        {"Ctrl-Z ends the last line", "Grafikkartenerkennung=Ja\x1A=Nein\r\n",
         [](TSettings& s) { s.GraphicsOpts = 1; }},
        {"Ctrl-Z first", "\x1AGrafikkartenerkennung=Ja\r\n", [](TSettings&) {}},
        {"NUL bytes are characters",
         std::string("Grafikkartenerkennung=Ja\0\r\nDATEINAME1..=a\0b\r\n", 44),
         [](TSettings& s) { s.ExtraFileNames[0] = std::string("A\0B", 3); }},
        {"a long line keeps 255 characters", "DATEINAME1..=" + std::string(400, 'n') + "\r\n",
         [](TSettings& s) { s.ExtraFileNames[0] = std::string(242, 'N'); }},
        {"the rest of a long line is skipped",
         std::string(255, ';') + "\nGrafikkartenerkennung=Ja\r\n" + std::string(300, 'x') +
             "Grafikkartenerkennung=Ja\r\nGrafikchipsatzerkennung=Ja",
         [](TSettings& s) { s.GraphicsOpts = 3; }},
        {"binary noise", std::string("\xFF\xFE\x00\x01\x02=\x7F\x80\r\n\x1B[2J\r\n", 14),
         [](TSettings&) {}},
        {"empty", "", [](TSettings&) {}},
    };
    // Line ends falling on a read boundary must not change the outcome.
    for (size_t piece : {size_t{1}, size_t{2}, size_t{7}, size_t{1} << 16}) {
        // Pieces of one byte split every CR LF pair, 2 and 7 split some of them, and 65536 hands
        // over any of these inputs in one go.
        for (const TVariant& v : variants) {
            SCOPED_TRACE(testing::Message() << v.Name << ", pieces of " << piece);
            TRead read;
            read.Record.IniPath = "ZENTROVA.INI";
            ReadFrom(read, v.Bytes, piece);
            // A default-constructed TSettings equals a cleared record, so Expect starts from the
            // same state as the read.
            TSettings expected;
            expected.IniPath = "ZENTROVA.INI";
            v.Expect(expected);
            EXPECT_TRUE(read.Record == expected);
            EXPECT_EQ(read.Ui.Errors, v.Errors);
            EXPECT_TRUE(read.Ui.Questions.empty());
            EXPECT_EQ(read.Result, TReadResult::Ok);
        }
    }
}

// The text up to and including the blank after VERSION has 44 characters, which puts the version
// at characters 45 to 48.
const std::string kHeader280 = ";ZENTROVAXIS KONFIGURATIONSDATEI AB VERSION 2.80\r\n";
const std::string kHeader270 = ";ZENTROVAXIS KONFIGURATIONSDATEI AB VERSION 2.70\r\n";

std::string QuestionFor(const std::string& versionUtf8) {
    // The version is passed as UTF-8, like the rest of the message, although the file holds CP437.
    // The whole text is compared, so a change of wording in the reader must be repeated here.
    return "Die INI-Datei basiert auf der Zentrovaxis-Version " + versionUtf8 +
           ". Das vorliegende ZUX 2.80 ist nicht mit dieser INI-Version kompatibel. Soll eine "
           "zur ZUX-Version kompatible INI-Datei erstellt werden ?";
}

TEST(IniReaderTest, CurrentVersionAsksNothing) {
    TRead read;
    ReadFrom(read, kHeader280 + "PCI-Analyse=Ja\r\n" + kHeader270);  // a header counts once
    EXPECT_TRUE(read.Ui.Questions.empty());
    EXPECT_EQ(read.Result, TReadResult::Ok);
    // PCI-Analyse is bit 1 of OtherOpts, hence the 2.
    EXPECT_EQ(read.Record.OtherOpts, 2);
}

TEST(IniReaderTest, OtherVersionRefusedEndsTheProgram) {
    TRead read;  // the fake answers "Nein"
    // One key stands on either side of the header, to show where the read stops: the first takes
    // effect, the second is not reached.
    ReadFrom(read, "PCI-Analyse=Ja\r\n" + kHeader270 + "Hardwarecache=Ja\r\n");
    EXPECT_EQ(read.Ui.Questions, std::vector<std::string>{QuestionFor("2.70")});
    EXPECT_EQ(read.Result, TReadResult::Quit);
    EXPECT_EQ(read.Record.OtherOpts, 2);  // what came before the header, no more
    // The default path is asked for only when the user agrees to the conversion; the next test
    // expects one call.
    EXPECT_EQ(read.Ui.DefaultPathCalls, 0);
}

TEST(IniReaderTest, OtherVersionConvertedGivesDefaultsOverriddenByTheFile) {
    TRead read;
    // Makes the fake answer yes. It has to be set before ReadFrom, which copies the ui for its
    // second read.
    read.Ui = TFakeIniUi(true);
    ReadFrom(read, "Hardwarecache=Nein\r\n" + kHeader270 +
                       "GravisUltrasound=Ja\r\nGrafikkartenerkennung=Nein\r\n"
                       "Diagnose COMX..=2f8\r\n");
    EXPECT_EQ(read.Ui.Questions, std::vector<std::string>{QuestionFor("2.70")});
    EXPECT_EQ(read.Ui.DefaultPathCalls, 1);
    EXPECT_EQ(read.Result, TReadResult::Ok);
    TSettings expected;
    // Agreeing to the conversion replaces everything read so far with the defaults, and the lines
    // after the header are then applied on top.
    SetDefaults(expected);
    // Bit 9 is not in the default 0x3DCB, so GravisUltrasound=Ja adds it and the word becomes
    // 0x3FCB.
    expected.OtherOpts = 0x3DCB | 0x0200;  // the early "Nein" was overridden by the defaults
    // Grafikkartenerkennung=Nein clears bit 0 and leaves the other bits as the defaults set them.
    expected.GraphicsOpts = 0xFFFE;
    expected.ComXAddr = expected.ComXAddrKept = "02F8";
    EXPECT_TRUE(read.Record == expected);
}

TEST(IniReaderTest, HeaderVersionIsCharacters45To48OfTheLine) {
    // The position is counted from the start of the line, not from the mark. Two characters in
    // front shift the text, so 45 to 48 hold "N 2." instead of "2.80". A shorter line gives what
    // is left of the range, down to an empty text. The byte 0x84 is ä in CP437 and has to reach
    // the question as UTF-8.
    const std::pair<std::string, std::string> cases[] = {
        {"xx" + kHeader280, "N 2."},                  // whatever precedes the mark
        {"ZENTROVAXIS KONFIGURATIONSDATEI\r\n", ""},  // shorter than 44
        {";ZENTROVAXIS KONFIGURATIONSDATEI AB VERSION 2.\x84 and more\r\n", "2.ä "},
        {";ZENTROVAXIS KONFIGURATIONSDATEI AB VERSION 3\r\n", "3"},
    };
    for (const auto& [bytes, version] : cases) {
        SCOPED_TRACE(bytes);
        TRead read;
        ReadFrom(read, bytes);
        EXPECT_EQ(read.Ui.Questions, std::vector<std::string>{QuestionFor(version)});
    }
    // Unlike the option keys, the header is matched with its case. In lower case it is an ordinary
    // comment line, so even version 1.00 raises no question.
    TRead lower;
    ReadFrom(lower, ";zentrovaxis konfigurationsdatei ab version 1.00\r\n");
    EXPECT_TRUE(lower.Ui.Questions.empty());
    EXPECT_EQ(lower.Result, TReadResult::Ok);
}

TEST(IniReaderTest, ReadErrorIsReportedAndEndsTheProgram) {
    TSettings s;
    TFakeIniUi ui;
    // Calls ReadIniLines directly, because ReadFrom repeats the read from memory, where no read
    // error can occur.
    TFailingSource source("Grafikkartenerkennung=Ja\r\n");
    // IniPath stays empty here, so the path in the message can only come from the last argument.
    EXPECT_EQ(ReadIniLines(ui, s, source, "/data/zentrova.ini"), TReadResult::Quit);
    EXPECT_EQ(ui.Errors, std::vector<std::string>{
                             "Fehler beim Lesen der Konfigurationsdatei /data/zentrova.ini"});
}

TEST(IniReaderTest, HugeLineIsStreamedAndCut) {
    // 64 MB in one line: only its first 255 characters count, the next line
    // is read as usual.
    TSettings s;
    TFakeIniUi ui;
    // The source supplies the line piece by piece, whereas ReadFrom would need all of it in one
    // string.
    TRepeatSource source("DATEINAME1..=", 'z', size_t{64} << 20, "\r\nPCI-Analyse=Ja\r\n");
    EXPECT_EQ(ReadIniLines(ui, s, source, "ZENTROVA.INI"), TReadResult::Ok);
    // "DATEINAME1..=" takes 13 of the 255 characters, which leaves 242 for the name, stored in
    // upper case.
    EXPECT_EQ(s.ExtraFileNames[0], std::string(242, 'Z'));
    EXPECT_EQ(s.OtherOpts, 2);
    EXPECT_TRUE(ui.Errors.empty());
}

TEST(IniReaderTest, YesAndNoLinesCompareWholeTexts) {
    // The key is passed without the equals sign; the line has to be key, sign and word with
    // nothing before or after. An empty value is not a yes, and YESS does not pass for YES.
    EXPECT_TRUE(IsYesLine("MCA............=YES", "MCA............"));
    EXPECT_FALSE(IsYesLine("MCA............=YESS", "MCA............"));
    EXPECT_FALSE(IsYesLine("MCA............=", "MCA............"));
    EXPECT_FALSE(IsYesLine("XMCA............=J", "MCA............"));
    EXPECT_TRUE(IsNoLine("MCA............=N", "MCA............"));
    EXPECT_FALSE(IsNoLine("MCA............=JA", "MCA............"));
    // A line shorter than the key must give false without being read past its end.
    EXPECT_FALSE(IsNoLine("MCA", "MCA............"));
}

}  // namespace
