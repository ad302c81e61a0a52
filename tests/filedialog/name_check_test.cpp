#include "tui/filedialog/file_name_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/filedialog/temp_tree.h"
#include "tests/support/as_nobody.h"

namespace {

class NameCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        t.File("ZENTROVA.INI");
        t.File("noext");
        t.Dir("sub");
        t.File("sub/a.ini");
        t.Dir("Ärger Verzeichnis");
    }
    TNameCheck Check(const std::string& input, const std::string& wildcard = "*.INI") {
        return CheckFileName(input, t.Root(), wildcard);
    }
    TTempTree t;
};

TEST_F(NameCheck, FileNamesBecomeFullPaths) {
    struct {
        std::string input;
        std::string path;
    } cases[] = {
        {"ZENTROVA.INI", t.Path("ZENTROVA.INI")},
        {"./ZENTROVA.INI", t.Path("ZENTROVA.INI")},
        {"sub/../sub/a.ini", t.Path("sub/a.ini")},
        {t.Path("sub/a.ini"), t.Path("sub/a.ini")},
        // A new file may be named; its directory is what must exist.
        {"sub/neu.ini", t.Path("sub/neu.ini")},
        // No extension and no such file: the wildcard's extension.
        {"ZENTROVA", t.Path("ZENTROVA.INI")},
        {"sub/neu", t.Path("sub/neu.INI")},
        // No such file, but one that differs only in case: that one.
        {"sub/a", t.Path("sub/a.ini")},
        {"sub/A.INI", t.Path("sub/a.ini")},
        {"zentrova.ini", t.Path("ZENTROVA.INI")},
        // No extension, but the file exists as typed: taken as it is.
        {"noext", t.Path("noext")},
        // A dot file has no extension.
        {".hidden", t.Path(".hidden.INI")},
        {"Ärger Verzeichnis/Datei", t.Path("Ärger Verzeichnis/Datei.INI")},
    };
    for (const auto& c : cases) {
        TNameCheck r = Check(c.input);
        EXPECT_EQ(r.kind, TNameKind::File) << c.input;
        EXPECT_EQ(r.path, c.path) << c.input;
    }
    // A pattern without plain extension adds none.
    EXPECT_EQ(Check("neu", "*").path, t.Path("neu"));
}

TEST_F(NameCheck, DirectoriesAndPatternsChangeTheListing) {
    struct {
        std::string input;
        TNameKind kind;
        std::string directory;
        std::string wildcard;
    } cases[] = {
        {"sub", TNameKind::ChangeDirectory, t.Path("sub/"), ""},
        {"sub/", TNameKind::ChangeDirectory, t.Path("sub/"), ""},
        {"sub/..", TNameKind::ChangeDirectory, t.Root(), ""},
        {"Ärger Verzeichnis", TNameKind::ChangeDirectory, t.Path("Ärger Verzeichnis/"), ""},
        {"/", TNameKind::ChangeDirectory, "/", ""},
        // ".." never climbs above the root.
        {"/../..", TNameKind::ChangeDirectory, "/", ""},
        {"*.TXT", TNameKind::ChangeWildcard, t.Root(), "*.TXT"},
        {"sub/*.*", TNameKind::ChangeWildcard, t.Path("sub/"), "*.*"},
    };
    for (const auto& c : cases) {
        TNameCheck r = Check(c.input);
        EXPECT_EQ(r.kind, c.kind) << c.input;
        EXPECT_EQ(r.directory, c.directory) << c.input;
        EXPECT_EQ(r.wildcard, c.wildcard) << c.input;
    }
}

TEST_F(NameCheck, NamesPosixCannotHoldAndMissingDirectories) {
    const std::string longest(kMaxNameComponent, 'n');
    struct {
        std::string input;
        TNameKind kind;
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
    for (const auto& c : cases) EXPECT_EQ(Check(c.input).kind, c.kind) << c.input.size();
}

TEST_F(NameCheck, UnreadableDirectoryIsInvalid) {
    t.Dir("zu");
    t.File("zu/a.ini");
    chmod(t.Path("zu").c_str(), 0);
    const std::string root = t.Root();
    const int rc = RunAsNobody([&] {
        const bool listing = CheckFileName("zu", root, "*.INI").kind == TNameKind::InvalidDirectory;
        const bool pattern =
            CheckFileName("zu/*.INI", root, "*.INI").kind == TNameKind::InvalidDirectory;
        const bool file =
            CheckFileName("zu/a.ini", root, "*.INI").kind == TNameKind::InvalidDirectory;
        return listing && pattern && file ? 0 : 1;
    });
    if (rc == kCannotDrop)
        GTEST_SKIP() << "cannot drop privileges, so permission bits do not apply";
    EXPECT_EQ(rc, 0);
}

}  // namespace
