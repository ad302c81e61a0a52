// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "config/ini_format.h"
#include "config/ini_io.h"
#include "config/ini_writer.h"
#include "save_support.h"
#include "tests/support/as_nobody.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/locked_save.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A second name of the file sees the new content: the file was written in
// place, after its backup.
TEST(SaveIdentityTest, HardLinkedFileIsWrittenInPlace) {
    TTempDir dir;
    const TSettings s = Record(dir.File("ZENTROVA.INI"));
    WriteBytes(s.IniPath, kOldContent);
    ASSERT_EQ(chmod(s.IniPath.c_str(), 0640), 0);
    ASSERT_EQ(link(s.IniPath.c_str(), dir.File("other-name.ini").c_str()), 0);
    const struct stat before = InfoOf(s.IniPath);
    TFakeIniUi ui;
    const TSaveResult saved = SaveLocked(ui, s);
    ASSERT_TRUE(saved);
    const struct stat after = InfoOf(s.IniPath);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(ModeOf(s.IniPath), 0640u);
    EXPECT_EQ(ReadBytes(s.IniPath), FormatIniFile(s));
    EXPECT_EQ(ReadBytes(dir.File("other-name.ini")), FormatIniFile(s));
    EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.BAK")), kOldContent);
    EXPECT_EQ(InfoOf(dir.File("ZENTROVA.BAK")).st_nlink, 1u);  // a copy, not a link
    EXPECT_EQ(ModeOf(dir.File("ZENTROVA.BAK")), 0640u);
    EXPECT_EQ(Names(dir.Path()),
              (std::set<std::string>{"ZENTROVA.INI", "ZENTROVA.BAK", "other-name.ini"}));

    // Shorter content than before: nothing of the old end is left.
    const std::string longer = FormatIniFile(s) + std::string(5000, ';');
    WriteBytes(s.IniPath, longer);
    ASSERT_TRUE(SaveLocked(ui, s));
    EXPECT_EQ(ReadBytes(dir.File("other-name.ini")), FormatIniFile(s));
    EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.BAK")), longer);
}

// A file of root's that the user may write (mode 0666 in a directory the
// user may write to): saved by the user, it is still root's.
TEST(SaveIdentityTest, ForeignOwnedFileKeepsItsOwnerAndGroup) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to give a file to another user";
    }
    TTempDir dir;
    ASSERT_EQ(chmod(dir.Path().c_str(), 0777), 0);
    const std::string path = dir.File("ZENTROVA.INI");
    WriteBytes(path, kOldContent);
    ASSERT_EQ(chown(path.c_str(), 0, 0), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    const ino_t inode = InfoOf(path).st_ino;
    const int code = RunAsNobody([&] {
        TFakeIniUi ui;
        const TSaveResult saved = SaveLocked(ui, Record(path));
        return saved && ui.Errors.empty() ? 0 : 1;
    });
    if (code == kCannotDrop) {
        GTEST_SKIP() << "cannot give up root privileges here";
    }
    ASSERT_EQ(code, 0);
    const struct stat after = InfoOf(path);
    EXPECT_EQ(after.st_ino, inode);
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(after.st_gid, 0u);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(ReadBytes(path), FormatIniFile(Record(path)));
    EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.BAK")), kOldContent);
    EXPECT_EQ(ModeOf(dir.File("ZENTROVA.BAK")), 0666u);
}

// The disk fills while the file is rewritten in place: the old bytes go
// back, and the backup holds them too.
class TFullInPlace : public TFileSystem {
  public:
    explicit TFullInPlace(bool restoreFails = false) : restoreFails_(restoreFails) {}
    ssize_t WriteAt(int fd, const char* data, size_t size, off_t offset) override {
        if (++calls_ == 1) {
            // Half of the new content fits, then the disk is full.
            const ssize_t n = TFileSystem::WriteAt(fd, data, size / 2, offset);
            return n;
        }
        if (calls_ == 2 || restoreFails_) {
            errno = ENOSPC;
            return -1;
        }
        return TFileSystem::WriteAt(fd, data, size, offset);
    }

  private:
    bool restoreFails_;
    int calls_ = 0;
};

TEST(SaveIdentityTest, FailedRewriteInPlacePutsTheOldBytesBack) {
    TTempDir dir;
    const TSettings s = Record(dir.File("ZENTROVA.INI"));
    WriteBytes(s.IniPath, kOldContent);
    ASSERT_EQ(link(s.IniPath.c_str(), dir.File("second").c_str()), 0);
    TFullInPlace full;
    TFakeIniUi ui;
    const TSaveResult saved = SaveLockedUsing(ui, s, full);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ui.Errors, std::vector<std::string>{
                             CreateError(s.IniPath, "Kein Platz mehr auf dem Datenträger.")});
    EXPECT_EQ(ReadBytes(s.IniPath), kOldContent);
    EXPECT_EQ(ReadBytes(dir.File("second")), kOldContent);
    EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.BAK")), kOldContent);
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"ZENTROVA.INI", "ZENTROVA.BAK", "second"}));
}

// Not even the old bytes go back: the message points at the backup.
TEST(SaveIdentityTest, RewriteThatCannotBeUndoneNamesTheBackup) {
    TTempDir dir;
    const TSettings s = Record(dir.File("ZENTROVA.INI"));
    WriteBytes(s.IniPath, kOldContent);
    ASSERT_EQ(link(s.IniPath.c_str(), dir.File("second").c_str()), 0);
    TFullInPlace full(true);
    TFakeIniUi ui;
    EXPECT_FALSE(SaveLockedUsing(ui, s, full));
    EXPECT_EQ(ui.Errors, std::vector<std::string>{
                             CreateError(s.IniPath,
                                         "Kein Platz mehr auf dem Datenträger. Die vorige Fassung "
                                         "liegt in ZENTROVA.BAK.")});
    EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.BAK")), kOldContent);
}

}  // namespace
