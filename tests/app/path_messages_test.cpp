// SPDX-License-Identifier: MIT
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/path_in_box.h"
#include "app/save_report.h"
#include "config/ini_messages.h"
#include "tests/app/app_support.h"
#include "tui/core/keys.h"

namespace {

using PathMessagesTest = AppTest;

TEST(ShortenInMiddleTest, KeepsStartAndALongerEndBetweenSequences) {
    EXPECT_EQ(ShortenInMiddle("/kurz/ZENTROVA.INI", 40), "/kurz/ZENTROVA.INI");
    // Of the 21 cells the dots take 3, and the other 18 are split into 6 for the start and 12 for
    // the end.
    EXPECT_EQ(ShortenInMiddle("/abcdefghij/klmnopqrst/ZENTROVA.INI", 21), "/abcde...ZENTROVA.INI");
    // Ä is two bytes and one cell; it is never cut in half.
    const std::string umlauts = "/ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ/x.ini";
    const std::string shortened = ShortenInMiddle(umlauts, 15);
    // Counted in cells, not bytes: 4 in front, 3 dots and 8 behind make 15, though the string
    // holds 20 bytes.
    EXPECT_EQ(shortened, "/ÄÄÄ...ÄÄ/x.ini");
}

// A path of 1000 characters typed into "Pfad eintragen": the box shows the
// path's start, "...", its end and the rest of the message.
TEST_F(PathMessagesTest, LongPathIsShortenedSoTheMessageFits) {
    const std::string entry = "/" + std::string(980, 'd') + "/Ende-des-Pfades.ini";
    auto app = MakeApp();
    // No INI file was written, so the run starts in the dialog about the missing file, and Alt+P
    // goes there.
    Then([&] { term_.PushAlt('P'); });
    Then([&] {
        TopInputLine(*app)->SetText(entry);
        term_.PushKey(kbEnter);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Fehler");
        const std::string text = TopTexts(*app);
        EXPECT_TRUE(text.starts_with("Datei /ddd")) << text;
        EXPECT_NE(text.find("..."), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("dd/Ende-des-Pfades.ini existiert nicht!")) << text;
        EXPECT_LT(text.size(), 300u);
        EXPECT_TRUE(ScreenHas(term_, "/Ende-des-Pfades.ini"));
        EXPECT_TRUE(ScreenHas(term_, "existiert nicht!"));
        term_.PushKey(kbEnter);
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

// After a successful save the run knows what it wrote, for the line the
// shell shows.
TEST_F(PathMessagesTest, SaveThatEndsTheRunIsKeptForTheShellsLine) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    const std::string before = ReadBytes(dir_.Sub("ZENTROVA.INI"));
    auto app = MakeApp();
    // One flipped bit makes the record differ from the file; without it the outcome would be
    // Unchanged instead of Written.
    app->State().Record.GraphicsOpts ^= 1;
    // Alt+X saves and ends the run by itself, so no ThenQuit follows.
    Then([&] { term_.PushKey(kbAltX); });
    app->Run();
    ASSERT_TRUE(app->FinalSave().has_value());
    const TSaveResult& saved = *app->FinalSave();
    EXPECT_EQ(saved.Outcome, TSaveOutcome::Written);
    EXPECT_EQ(ReadBytes(dir_.Sub("ZENTROVA.BAK")), before);
    EXPECT_EQ(SaveReportLine(saved), "Konfiguration gespeichert: " + dir_.Sub("ZENTROVA.INI") +
                                         " (vorige Fassung: " + dir_.Sub("ZENTROVA.BAK") + ")\n");
}

TEST(SaveReportTest, LineNamesFullPathsAndShowsNoControlCharacters) {
    TTempCwd dir;
    TSaveResult written;
    written.Outcome = TSaveOutcome::Written;
    written.Path = "link.ini";
    written.WrittenPath = "real/ZENTROVA.INI";
    // The file written, and the link the user named.
    EXPECT_EQ(SaveReportLine(written),
              "Konfiguration gespeichert: " + dir.Sub("real/ZENTROVA.INI") +
                  " (über die Verknüpfung " + dir.Sub("link.ini") + ")\n");
    // A journal that stayed after the save is a warning line of its own.
    written.WrittenPath = written.Path;
    written.JournalLeft = ".link.ini.1a.in-place";
    written.JournalReason = "Keine Berechtigung.";
    EXPECT_EQ(SaveReportLine(written),
              "Konfiguration gespeichert: " + dir.Sub("link.ini") + "\n" +
                  JournalLeftMessage(dir.Sub(".link.ini.1a.in-place"), "Keine Berechtigung.") +
                  "\n");
    TSaveResult unchanged;
    unchanged.Outcome = TSaveOutcome::Unchanged;
    unchanged.Path =
        "/d/a\x1b]0;x\x07\xc2\x9b"
        "b.ini";
    unchanged.WrittenPath = unchanged.Path;
    EXPECT_EQ(SaveReportLine(unchanged), "Konfiguration unverändert: /d/a?]0;x??b.ini\n");
    TSaveResult failed;
    EXPECT_EQ(SaveReportLine(failed), "");
}

// The backup beside the file has its name alone as its short form; one
// elsewhere keeps its folders.
TEST(SaveReportTest, BackupBesideTheFileShortensToItsName) {
    TSaveResult written;
    written.Outcome = TSaveOutcome::Written;
    written.Path = written.WrittenPath = "/work/qa-scratch/t1/ZENTROVA.INI";
    const struct {
        std::string backup;
        std::string shown;
    } cases[] = {
        {"/work/qa-scratch/t1/ZENTROVA.BAK",
         "Konfiguration gespeichert: /work/…/ZENTROVA.INI (vorige Fassung: ZENTROVA.BAK)"},
        {"/work/qa-scratch/t1/alt/ZENTROVA.BAK",
         "Konfiguration gespeichert: /…/ZENTROVA.INI (vorige Fassung: /…/ZENTROVA.BAK)"},
        {"/work/qa-scratch/ZENTROVA.BAK",
         "Konfiguration gespeichert: /…/ZENTROVA.INI (vorige Fassung: /…/ZENTROVA.BAK)"},
    };
    for (const auto& c : cases) {
        written.BackupPath = c.backup;
        EXPECT_EQ(FitLine(SaveReport(written).front(), 78), c.shown) << c.backup;
        EXPECT_EQ(SaveReportLine(written), Joined(SaveReport(written).front()) + "\n");
        EXPECT_NE(SaveReportLine(written).find(c.backup), std::string::npos);
    }
}

}  // namespace
