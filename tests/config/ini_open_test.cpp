// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/ini_io.h"
#include "tests/support/as_nobody.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The message names the path exactly as it was tried.
std::string OpenError(const std::string& path) {
    // The literal is split after \x96 because a hex escape takes in all hex digits that follow it,
    // and the two f of "ffnen" are hex digits.
    return "Fehler beim \xC3\x96"
           "ffnen der Konfigurationsdatei " +
           path;
}

// Starts from the defaults, so that a field the read forgets to reset shows up when the record is
// compared with a cleared one.
TSettings Junk(const std::string& path) {
    TSettings s;
    SetDefaults(s);
    s.IniPath = path;
    return s;
}

TEST(IniOpenTest, WhatCannotBeOpenedIsReportedAndEndsTheProgram) {
    TTempDir dir;
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0644), 0);  // no writer: opening must not wait
    fs::create_directory(dir.Path() / "dir");
    // This file must exist: a C call that stops at the NUL in the last case would open it, and the
    // read would not end in Quit.
    WriteBytes(dir.File("real.ini"), "Grafikkartenerkennung=Ja\r\n");
    const std::string cases[] = {
        dir.File("missing.ini"),
        dir.File("fifo"),
        dir.File("dir"),
        "/dev/null",
        "/dev/zero",
        "",
        dir.File("real.ini") + std::string(1, '\0') + "x",  // not the file before the NUL
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        TSettings s = Junk(path);
        TFakeIniUi ui;
        EXPECT_EQ(ReadIniFile(ui, s), TReadResult::Quit);
        // A failed open still clears the record: the defaults from Junk must be gone and only the
        // path kept.
        TSettings cleared;
        cleared.IniPath = path;
        EXPECT_TRUE(s == cleared);
        EXPECT_EQ(ui.Errors, std::vector<std::string>{OpenError(path)});
    }
}

TEST(IniOpenTest, PathKeepsItsCaseAlsoInTheMessage) {
    TTempDir dir;
    const std::string path = dir.File("M\xC3\xBCller/Zentrova.ini");  // Müller
    fs::create_directory(dir.Path() / "M\xC3\xBCller");
    WriteBytes(path, "Grafikkartenerkennung=Ja\r\n");
    TSettings s;
    s.IniPath = path;
    TFakeIniUi ui;
    EXPECT_EQ(ReadIniFile(ui, s), TReadResult::Ok);
    EXPECT_EQ(s.GraphicsOpts, 1);
    EXPECT_EQ(s.IniPath, path);

    // Both reads share one ui, so the single error expected below also shows that the first read
    // reported nothing.
    s.IniPath = dir.File("M\xC3\xBCller/zentrova.INI");  // another file on Linux
    EXPECT_EQ(ReadIniFile(ui, s), TReadResult::Quit);
    EXPECT_EQ(ui.Errors,
              std::vector<std::string>{OpenError(dir.File("M\xC3\xBCller/zentrova.INI"))});
}

TEST(IniOpenTest, EmptyFileGivesTheClearedRecord) {
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    WriteBytes(path, "");
    TSettings s = Junk(path);
    TFakeIniUi ui;
    EXPECT_EQ(ReadIniFile(ui, s), TReadResult::Ok);
    TSettings cleared;
    cleared.IniPath = path;
    EXPECT_TRUE(s == cleared);
    EXPECT_TRUE(ui.Errors.empty() && ui.Questions.empty());
}

TEST(IniOpenTest, FileWithoutReadPermission) {
    TTempDir dir;
    // Other users need search permission on the directory, or the open would fail there and not on
    // the file's own mode.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    const std::string path = dir.File("ZENTROVA.INI");
    WriteBytes(path, "Grafikkartenerkennung=Ja\r\n");
    // Root passes the file to kNobody so that the owner bits apply to the reader: 0200 lets the
    // owner write but not read.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(chmod(path.c_str(), 0200), 0);
    const int code = RunAsNobody([&] {
        TSettings s;
        s.IniPath = path;
        TFakeIniUi ui;
        // The size is tested before Errors[0] is touched, so an empty list gives 1 and no access
        // out of range.
        const bool ok = ReadIniFile(ui, s) == TReadResult::Quit && s.GraphicsOpts == 0 &&
                        ui.Errors.size() == 1 &&
                        ui.Errors[0].starts_with(
                            "Fehler beim \xC3\x96"
                            "ffnen");
        return ok ? 0 : 1;
    });
    // Tested before the comparison with 0, so that a failure to change the user counts as a skip
    // and not as a failed test.
    if (code == kCannotDrop) {
        GTEST_SKIP() << "cannot give up root privileges here";
    }
    EXPECT_EQ(code, 0);
}

}  // namespace
