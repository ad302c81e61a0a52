// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/file_problems.h"
#include "config/ini_format.h"
#include "config/ini_io.h"
#include "save_support.h"
#include "tests/support/as_nobody.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A directory like /tmp (sticky, everyone may write), a file of root's
// outside it, and links to it planted there by another user.
class PlantedLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "needs root to plant a link owned by another user";
        }
        shared_ = dir_.File("shared");
        fs::create_directory(shared_);
        ASSERT_EQ(chmod(shared_.c_str(), 01777), 0);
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

TEST_F(PlantedLinkTest, SaveAndLoadRefuseAnotherUsersLink) {
    const std::string file = Plant("ZENTROVA.INI", victim_, kNobody);
    // A link to a directory counts the same: the save would write there.
    Plant("evil", dir_.File("victims"), kNobody);
    const std::string throughDirectory = shared_ + "/evil/ZENTROVA.INI";
    const std::set<std::string> before = Names(shared_);
    for (const std::string& path : {file, throughDirectory}) {
        SCOPED_TRACE(path);
        TFakeIniUi ui;
        const TSaveResult saved = WriteIniFile(ui, Record(path));
        EXPECT_FALSE(saved);
        EXPECT_EQ(ui.Errors,
                  std::vector<std::string>{CreateError(path, std::string(kReasonPlantedLink))});
        EXPECT_EQ(ReadBytes(victim_), kOldContent);
        EXPECT_TRUE(fs::is_empty(dir_.Path() / "victims"));
        EXPECT_EQ(Names(shared_), before);
    }

    TSettings s;
    s.IniPath = file;
    TFakeIniUi ui;
    EXPECT_EQ(ReadIniFile(ui, s), TReadResult::Quit);
    EXPECT_EQ(ui.Errors, std::vector<std::string>{"Fehler beim \xC3\x96"
                                                  "ffnen der Konfigurationsdatei " +
                                                  file + "\n" + std::string(kReasonPlantedLink)});
}

// The user's own link, and one of the directory's owner, are followed.
TEST_F(PlantedLinkTest, OwnLinksAndTheDirectoryOwnersAreFollowed) {
    const std::string own = Plant("own.ini", victim_, 0);
    TFakeIniUi ui;
    ASSERT_TRUE(WriteIniFile(ui, Record(own)));
    EXPECT_EQ(ReadBytes(victim_), FormatIniFile(Record(own)));
    EXPECT_TRUE(fs::is_symlink(own));

    ASSERT_EQ(chown(shared_.c_str(), kNobody, kNobody), 0);
    const std::string owners = Plant("owners.ini", dir_.File("victims/NEW.INI"), kNobody);
    ASSERT_TRUE(WriteIniFile(ui, Record(owners)));
    EXPECT_EQ(ReadBytes(dir_.File("victims/NEW.INI")), FormatIniFile(Record(owners)));
    EXPECT_TRUE(ui.Errors.empty());
}

}  // namespace
