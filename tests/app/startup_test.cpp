// SPDX-License-Identifier: MIT
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "app/commands.h"
#include "config/ini_location.h"
#include "os/current_directory.h"
#include "os/regular_file.h"
#include "tests/app/app_support.h"
#include "tui/core/keys.h"

namespace {

TEST(IniPathTest, JoinsWithExactlyOneSeparator) {
    const struct {
        std::string_view Dir, Expected;
    } cases[] = {
        {"/", "/ZENTROVA.INI"},
        {"/work", "/work/ZENTROVA.INI"},
        {"/work/", "/work/ZENTROVA.INI"},
        {"/Daten/Übersicht", "/Daten/Übersicht/ZENTROVA.INI"},
        {"", "ZENTROVA.INI"},
    };
    for (const auto& c : cases) EXPECT_EQ(JoinIniPath(c.Dir, kIniFileName), c.Expected) << c.Dir;
}

TEST(IniPathTest, ReadableFileIsARegularReadableFileOnly) {
    TTempCwd dir;
    std::ofstream(dir.Sub("file")) << "x";
    ASSERT_EQ(::mkdir(dir.Sub("dir").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(dir.Sub("fifo").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("file", dir.Sub("link").c_str()), 0);
    const struct {
        std::string Path;
        bool Readable;
    } cases[] = {
        {dir.Sub("file"), true},
        {"file", true},
        {dir.Sub("link"), true},
        {dir.Sub("dir"), false},
        {dir.Sub("fifo"), false},  // must not block either
        {"/dev/null", false},
        {dir.Sub("missing"), false},
        {"", false},
        {std::string("file\0x", 6), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsReadableFile(c.Path), c.Readable) << c.Path;
}

using StartupTest = AppTest;

// The file is found whatever the case of its name, and IniPath names the very
// entry, so that the save replaces it.
TEST_F(StartupTest, FindsTheFileInAnyCase) {
    for (std::string_view name : {"ZENTROVA.INI", "zentrova.ini", "Zentrova.Ini"}) {
        TTempCwd here;
        WriteIniFixture(here.Sub(name), SampleRecord());
        const TSettings expected = ReadBack(here.Sub(name));
        auto app = MakeApp();
        EXPECT_EQ(app->State().Record.IniPath, here.Sub(name));
        EXPECT_TRUE(SameValues(app->State().Record, expected)) << name;
        EXPECT_EQ(app->MissingIniDialog(), nullptr) << name;
        EXPECT_TRUE(app->CommandEnabled(cmSaveAndExit)) << name;
    }
}

TEST_F(StartupTest, ExactNameWinsOverCaseVariant) {
    WriteIniFixture(dir_.Sub("zentrova.ini"), DefaultRecord(""));
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    EXPECT_EQ(app->State().Record.IniPath, dir_.Sub("ZENTROVA.INI"));
    EXPECT_TRUE(SameValues(app->State().Record, ReadBack(dir_.Sub("ZENTROVA.INI"))));
}

// Something named like the file that is no readable file counts as missing,
// without blocking on it.
TEST_F(StartupTest, NonFilesCountAsMissing) {
    const std::vector<std::function<void(const std::string&)>> makers = {
        [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0755), 0); },
        [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
        [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
    };
    for (const auto& make : makers) {
        TTempCwd here;
        make(here.Sub("ZENTROVA.INI"));
        auto app = MakeApp();
        EXPECT_NE(app->MissingIniDialog(), nullptr);
        EXPECT_TRUE(app->State().Record.IniPath.empty());
        for (uint16_t c : {uint16_t{cmAnalysisOptions}, uint16_t{cmFilePaths},
                           uint16_t{cmReportOptions}, uint16_t{cmSaveAndExit}})
            EXPECT_FALSE(app->CommandEnabled(c)) << c;
        for (uint16_t c : {uint16_t{cmExitWithoutSaving}, uint16_t{cmAbout},
                           uint16_t{cmRecreateIni}, uint16_t{cmMenu}})
            EXPECT_TRUE(app->CommandEnabled(c)) << c;
    }
}

// A directory path longer than 79 characters with non-ASCII letters is kept
// whole and in its case: loading, editing and saving all use that file.
TEST_F(StartupTest, LongNonAsciiDirectoryLoadsAndSaves) {
    std::string deep = dir_.Path();
    for (std::string_view part :
         {"Größere Übersichten für Äpfel", "zweite Ebene öde", "Ünterste"}) {
        deep += "/";
        deep += part;
        ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0) << deep;
    }
    ASSERT_GT(deep.size(), 79u);
    const std::string path = deep + "/ZENTROVA.INI";
    WriteIniFixture(path, SampleRecord());
    ASSERT_EQ(::chdir(deep.c_str()), 0);
    auto app = MakeApp();
    EXPECT_EQ(app->State().Record.IniPath, path);
    EXPECT_TRUE(SameValues(app->State().Record, ReadBack(path)));
    app->State().Record.ExtraFileNames[9] = "C:\\ZULETZT.TXT";
    Then([&] { term_.PushKey(kbAltX); });
    app->Run();
    EXPECT_EQ(ReadBack(path).ExtraFileNames[9], "C:\\ZULETZT.TXT");
}

// A file of another version: Ja converts (defaults, then the file's lines;
// the path stays on the same entry of the current directory), Nein ends the
// run before it starts.
TEST_F(StartupTest, VersionQuestion) {
    for (bool convert : {true, false}) {
        TTempCwd here;
        std::ofstream(here.Sub("zentrova.ini"), std::ios::binary)
            << ";ZENTROVAXIS KONFIGURATIONSDATEI AB VERSION 2.70\r\n"
            << "Grafikkartenerkennung=Nein\r\n";
        // The boxes run while the application is still being constructed.
        Then([&] {
            EXPECT_TRUE(ScreenHas(term_, "Bestätigung"));
            EXPECT_TRUE(ScreenHas(term_, "2.70"));
            if (convert)
                term_.PushChar(U'j');
            else
                term_.PushChar(U'n');
        });
        if (convert) {
            Then([&] {
                EXPECT_TRUE(ScreenHas(term_, "Information"));
                term_.PushKey(kbEnter);
            });
        }
        auto app = MakeApp();
        EXPECT_TRUE(StepsDone());
        if (convert) {
            TSettings expected = DefaultRecord(here.Sub("zentrova.ini"));
            expected.GraphicsOpts = ClearBit(expected.GraphicsOpts, 0);
            EXPECT_EQ(app->State().Record, expected);
            ThenQuit();
        }
        // Nein has queued the end of the run already.
        app->Run();
        EXPECT_TRUE(StepsDone());
    }
}

}  // namespace
