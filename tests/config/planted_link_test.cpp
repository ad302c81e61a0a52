// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "config/file_problems.h"
#include "config/ini_format.h"
#include "config/ini_io.h"
#include "save_support.h"
#include "tests/support/as_nobody.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/locked_save.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A directory that others may write to (a sticky one like /tmp, a team's
// group-writable folder, a world-writable one), a file of root's outside it,
// and links to it planted there by another user.
class PlantedLinkTest : public ::testing::TestWithParam<mode_t> {
  protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "needs root to plant a link owned by another user";
        }
        shared_ = dir_.File("shared");
        fs::create_directory(shared_);
        ASSERT_EQ(chmod(shared_.c_str(), GetParam()), 0);
        victim_ = dir_.File("victim.ini");
        WriteBytes(victim_, kOldContent);
        fs::create_directory(dir_.Path() / "victims");
    }

    // A link at name in the shared directory, owned by owner.
    std::string Plant(const std::string& name, const std::string& to, uid_t owner) {
        const std::string link = shared_ + "/" + name;
        EXPECT_EQ(symlink(to.c_str(), link.c_str()), 0);
        EXPECT_EQ(lchown(link.c_str(), owner, owner), 0);
        return link;
    }

    TTempDir dir_;
    std::string shared_;
    std::string victim_;
};

TEST_P(PlantedLinkTest, SaveAndLoadRefuseAnotherUsersLinkNamingIt) {
    const std::string file = Plant("ZENTROVA.INI", victim_, kNobody);
    // A link to a directory counts the same: the save would write there.
    const std::string evil = Plant("evil", dir_.File("victims"), kNobody);
    const std::string throughDirectory = shared_ + "/evil/ZENTROVA.INI";
    const std::set<std::string> before = Names(shared_);
    const struct {
        std::string path, link, pointsTo;
    } cases[] = {{file, file, victim_}, {throughDirectory, evil, dir_.File("victims")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TFakeIniUi ui;
        const TSaveResult saved = SaveLocked(ui, Record(c.path));
        EXPECT_FALSE(saved);
        EXPECT_EQ(ui.Errors, std::vector<std::string>{
                                 CreateError(c.path, PlantedLinkReason(c.link, c.pointsTo))});
        EXPECT_EQ(ReadBytes(victim_), kOldContent);
        EXPECT_TRUE(fs::is_empty(dir_.Path() / "victims"));
        EXPECT_EQ(Names(shared_), before);
    }
    EXPECT_NE(PlantedLinkReason(file, victim_).find(victim_), std::string::npos);

    TSettings s;
    s.IniPath = file;
    TFakeIniUi ui;
    EXPECT_EQ(ReadIniFile(ui, s), TReadResult::Quit);
    EXPECT_EQ(ui.Errors, std::vector<std::string>{"Fehler beim \xC3\x96"
                                                  "ffnen der Konfigurationsdatei " +
                                                  file + "\n" + PlantedLinkReason(file, victim_)});
}

// The user's own link, and one of the directory's owner, are followed, and
// the result names the file written.
TEST_P(PlantedLinkTest, OwnLinksAndTheDirectoryOwnersAreFollowed) {
    const std::string own = Plant("own.ini", victim_, 0);
    TFakeIniUi ui;
    const TSaveResult saved = SaveLocked(ui, Record(own));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.WrittenPath, victim_);
    EXPECT_EQ(ReadBytes(victim_), FormatIniFile(Record(own)));
    EXPECT_TRUE(fs::is_symlink(own));

    ASSERT_EQ(chown(shared_.c_str(), kNobody, kNobody), 0);
    const std::string owners = Plant("owners.ini", dir_.File("victims/NEW.INI"), kNobody);
    ASSERT_TRUE(SaveLocked(ui, Record(owners)));
    EXPECT_EQ(ReadBytes(dir_.File("victims/NEW.INI")), FormatIniFile(Record(owners)));
    EXPECT_TRUE(ui.Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(SharedDirectories, PlantedLinkTest,
                         ::testing::Values(01777, 02775, 0777, 0770),
                         [](const ::testing::TestParamInfo<mode_t>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "mode%04o", info.param);
                             return std::string(name);
                         });

// Where only the owner may write, a link of anyone's is followed: nobody
// else could have planted it.
TEST(PlantedLinkRule, PrivateDirectoryFollowsAnyLink) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a link owned by another user";
    }
    TTempDir dir;
    const std::string victim = dir.File("real.ini");
    WriteBytes(victim, kOldContent);
    const std::string link = dir.File("ZENTROVA.INI");
    ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    TFakeIniUi ui;
    EXPECT_TRUE(SaveLocked(ui, Record(link)));
    EXPECT_EQ(ReadBytes(victim), FormatIniFile(Record(link)));
}

}  // namespace

namespace {

// The planter chose the link's name and text: the refusal shows their
// control characters escaped, so that they cannot drive the terminal.
TEST(PlantedLinkRule, RefusalShowsControlCharactersEscaped) {
    const std::string reason = PlantedLinkReason("/lab/ZENTROVA.INI\x1b]2;x\x07", "/\x1b[2J");
    EXPECT_EQ(reason.find('\x1b'), std::string::npos) << reason;
    EXPECT_NE(reason.find("/lab/ZENTROVA.INI\\x1B]2;x\\x07"), std::string::npos) << reason;
    EXPECT_NE(reason.find("(zeigt auf /\\x1B[2J)"), std::string::npos) << reason;
}

}  // namespace
