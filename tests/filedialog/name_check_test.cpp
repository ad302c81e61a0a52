// SPDX-License-Identifier: MIT
#include "tui/filedialog/file_name_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/filedialog/temp_tree.h"
#include "tests/support/as_nobody.h"

namespace {

// Tests how CheckFileName() sorts typed input into a file, a change of directory, a change of
// wildcard or an error. SetUp() builds a small tree on disk before each test, since the answer
// depends on what exists there. Check() resolves the input against the root of that tree, with
// "*.INI" as the wildcard unless a test passes another. Most tests run a table of inputs through
// it and compare the fields that matter for the kind.
class NameCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        t_.File("ZENTROVA.INI");
        t_.File("noext");
        t_.Dir("sub");
        // Needs "sub" to exist already: File() creates no directories and passes silently over a
        // failed open.
        t_.File("sub/a.ini");
        t_.Dir("Ärger Verzeichnis");
    }
    TNameCheck Check(const std::string& input, const std::string& wildcard = "*.INI") {
        return CheckFileName(input, t_.Root(), wildcard);
    }
    TTempTree t_;
};

TEST_F(NameCheck, FileNamesBecomeFullPaths) {
    // The rules can combine. "sub/a" does not exist, so it first becomes "sub/a.INI"; that does
    // not exist either, but "sub/a.ini" differs only in case and is the result.
    struct {
        std::string Input;
        std::string Path;
    } cases[] = {
        {"ZENTROVA.INI", t_.Path("ZENTROVA.INI")},
        {"./ZENTROVA.INI", t_.Path("ZENTROVA.INI")},
        {"sub/../sub/a.ini", t_.Path("sub/a.ini")},
        {t_.Path("sub/a.ini"), t_.Path("sub/a.ini")},
        // A new file may be named; its directory is what must exist.
        {"sub/neu.ini", t_.Path("sub/neu.ini")},
        // No extension and no such file: the wildcard's extension.
        {"ZENTROVA", t_.Path("ZENTROVA.INI")},
        {"sub/neu", t_.Path("sub/neu.INI")},
        // No such file, but one that differs only in case: that one.
        {"sub/a", t_.Path("sub/a.ini")},
        {"sub/A.INI", t_.Path("sub/a.ini")},
        {"zentrova.ini", t_.Path("ZENTROVA.INI")},
        // No extension, but the file exists as typed: taken as it is.
        {"noext", t_.Path("noext")},
        // A dot file has no extension.
        {".hidden", t_.Path(".hidden.INI")},
        {"Ärger Verzeichnis/Datei", t_.Path("Ärger Verzeichnis/Datei.INI")},
    };
    for (const auto& c : cases) {
        TNameCheck r = Check(c.Input);
        EXPECT_EQ(r.Kind, TNameKind::File) << c.Input;
        EXPECT_EQ(r.Path, c.Path) << c.Input;
    }
    // A pattern without plain extension adds none.
    EXPECT_EQ(Check("neu", "*").Path, t_.Path("neu"));
}

TEST_F(NameCheck, DirectoriesAndPatternsChangeTheListing) {
    // Directory ends with a slash in each row, whether or not the input had one. Wildcard is
    // filled only for ChangeWildcard; a plain directory leaves it empty and does not hand back the
    // "*.INI" passed in.
    struct {
        std::string Input;
        TNameKind Kind;
        std::string Directory;
        std::string Wildcard;
    } cases[] = {
        {"sub", TNameKind::ChangeDirectory, t_.Path("sub/"), ""},
        {"sub/", TNameKind::ChangeDirectory, t_.Path("sub/"), ""},
        {"sub/..", TNameKind::ChangeDirectory, t_.Root(), ""},
        {"Ärger Verzeichnis", TNameKind::ChangeDirectory, t_.Path("Ärger Verzeichnis/"), ""},
        {"/", TNameKind::ChangeDirectory, "/", ""},
        // ".." never climbs above the root.
        {"/../..", TNameKind::ChangeDirectory, "/", ""},
        {"*.TXT", TNameKind::ChangeWildcard, t_.Root(), "*.TXT"},
        {"sub/*.*", TNameKind::ChangeWildcard, t_.Path("sub/"), "*.*"},
    };
    for (const auto& c : cases) {
        TNameCheck r = Check(c.Input);
        EXPECT_EQ(r.Kind, c.Kind) << c.Input;
        EXPECT_EQ(r.Directory, c.Directory) << c.Input;
        EXPECT_EQ(r.Wildcard, c.Wildcard) << c.Input;
    }
}

TEST_F(NameCheck, NamesPosixCannotHoldAndMissingDirectories) {
    const std::string longest(kMaxNameComponent, 'n');
    // The input with the NUL byte needs its explicit length 3. Without it the string would end
    // after "a", which is a valid name.
    struct {
        std::string Input;
        TNameKind Kind;
    } cases[] = {
        {"", TNameKind::InvalidName},
        {std::string("a\0b", 3), TNameKind::InvalidName},
        {"sub//a.ini", TNameKind::InvalidName},
        {std::string(kMaxNameComponent + 1, 'n') + ".INI", TNameKind::InvalidName},
        {std::string(kMaxNameComponent + 1, 'd') + "/a.ini", TNameKind::InvalidName},
        // 255 bytes is allowed; adding ".INI" would overflow it.
        {longest.substr(0, 251) + ".ini", TNameKind::File},
        {longest, TNameKind::InvalidName},
        {"fehlt/a.ini", TNameKind::InvalidDirectory},
        {"fehlt/", TNameKind::InvalidDirectory},
        {"fehlt/*.INI", TNameKind::InvalidDirectory},
        {"ZENTROVA.INI/x", TNameKind::InvalidDirectory},
    };
    // Printing the length keeps a NUL byte and very long names out of the message. Lengths 11 and
    // 255 each stand for two rows.
    for (const auto& c : cases) EXPECT_EQ(Check(c.Input).Kind, c.Kind) << c.Input.size();
}

TEST_F(NameCheck, UnreadableDirectoryIsInvalid) {
    t_.Dir("zu");
    t_.File("zu/a.ini");
    // Comes after File(), because without permission bits an ordinary user could no longer create
    // the file inside.
    chmod(t_.Path("zu").c_str(), 0);
    const std::string root = t_.Root();
    // Root ignores permission bits, so the checks run as an unprivileged user. Their three results
    // come back as one number, 0 only if all of them hold.
    const int rc = RunAsNobody([&] {
        const bool listing = CheckFileName("zu", root, "*.INI").Kind == TNameKind::InvalidDirectory;
        const bool pattern =
            CheckFileName("zu/*.INI", root, "*.INI").Kind == TNameKind::InvalidDirectory;
        const bool file =
            CheckFileName("zu/a.ini", root, "*.INI").Kind == TNameKind::InvalidDirectory;
        return listing && pattern && file ? 0 : 1;
    });
    // Tested before the comparison with 0, so that a system which cannot switch users skips the
    // test instead of failing it.
    if (rc == kCannotDrop)
        GTEST_SKIP() << "cannot drop privileges, so permission bits do not apply";
    EXPECT_EQ(rc, 0);
}

}  // namespace
