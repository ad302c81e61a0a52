// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "config/backup_name.h"
#include "config/ini_format.h"
#include "config/ini_io.h"
#include "config/ini_writer.h"
#include "save_support.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/locked_save.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Checks what a save does with the previous version of the file: what the backup is called, when
// the old content moves into it, and that a save stops if it cannot be made. The tests put known
// bytes in a temporary directory, save, and compare contents, inode numbers, modes and the names
// left over. To step in between the operations of a save they pass SaveLockedUsing an object
// derived from TFileSystem: one looks at the INI file around the operations, the other keeps the
// old file from becoming the backup, so that a copy has to be made.
TEST(BackupNameTest, ExtensionBecomesBakInTheCaseOfEachLetter) {
    const std::pair<std::string, std::string> cases[] = {
        {"ZENTROVA.INI", "ZENTROVA.BAK"},
        {"zentrova.ini", "zentrova.bak"},
        {"Zentrova.Ini", "Zentrova.Bak"},
        {"zentrova.INI", "zentrova.BAK"},
        {"desktop.iNi", "desktop.bAk"},
        {"A.IN1", "A.BAK"},  // a digit takes the name's case
        {"a.in1", "a.bak"},
        {"ZENTROVA", "ZENTROVA.BAK"},  // no extension: appended
        {"zentrova", "zentrova.bak"},
        {"Zentrova.conf", "Zentrova.conf.bak"},
        {"CONFIG.IN", "CONFIG.IN.BAK"},
        {".ini", ".ini.bak"},    // a hidden name, not an extension
        {"X.BAK", "X.BAK.BAK"},  // never the file itself
        {"x.bak", "x.bak.bak"},
    };
    // In this table a three-character extension is replaced, letter by letter: i, N, i become b,
    // A, k. Shorter and longer ones, and BAK itself, stay and get the new one appended.
    for (const auto& [name, backup] : cases) {
        EXPECT_EQ(BackupName(name), backup) << name;
    }
}

// The previous content is kept beside the file with its mode; each save
// that changes something moves the backup on by one version.
TEST(SaveBackupTest, EachChangingSaveKeepsThePreviousVersion) {
    TTempDir dir;
    TSettings s = Record(dir.File("ZENTROVA.INI"));
    WriteBytes(s.IniPath, kOldContent);
    // An unusual mode, readable for others but not for the group, so that a backup made with
    // default permissions would be noticed.
    ASSERT_EQ(chmod(s.IniPath.c_str(), 0604), 0);
    TFakeIniUi ui;
    TSaveResult saved = SaveLocked(ui, s);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.Outcome, TSaveOutcome::Written);
    EXPECT_EQ(saved.BackupPath, dir.File("ZENTROVA.BAK"));
    EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.BAK")), kOldContent);
    EXPECT_EQ(ModeOf(dir.File("ZENTROVA.BAK")), 0604u);

    // Kept before the record changes, as these are the bytes the second backup has to hold.
    const std::string first = FormatIniFile(s);
    // Without a change the second save would write nothing, and the backup would still hold
    // kOldContent.
    s.GraphicsOpts = 0;
    saved = SaveLocked(ui, s);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ReadBytes(s.IniPath), FormatIniFile(s));
    // One version is kept: kOldContent is gone after the second save.
    EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.BAK")), first);
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"ZENTROVA.INI", "ZENTROVA.BAK"}));
    EXPECT_TRUE(ui.Errors.empty());
}

// The same bytes as on disk: nothing is written, not even the backup.
TEST(SaveBackupTest, SavingTheSameBytesTouchesNothing) {
    TTempDir dir;
    const TSettings s = Record(dir.File("zentrova.ini"));
    // Exactly the bytes the save would write, so it finds nothing to do.
    WriteBytes(s.IniPath, FormatIniFile(s));
    WriteBytes(dir.File("zentrova.bak"), kOldContent);
    // An old time stamp, so that any write would show.
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, s.IniPath.c_str(), times, 0), 0);
    // Taken after utimensat, which sets the change time to the present.
    const struct stat before = InfoOf(s.IniPath);
    TFakeIniUi ui;
    const TSaveResult saved = SaveLocked(ui, s);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.Outcome, TSaveOutcome::Unchanged);
    EXPECT_EQ(saved.WrittenPath, s.IniPath);
    EXPECT_EQ(saved.BackupPath, "");
    const struct stat after = InfoOf(s.IniPath);
    // Another inode would mean that the file was replaced by a new one with the same content.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    // A program cannot set the change time back as it can the modification time, so this would
    // also show a chmod or a rewrite that restored the old time stamp.
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(ReadBytes(dir.File("zentrova.bak")), kOldContent);
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"zentrova.ini", "zentrova.bak"}));
}

// Looks at the directory before every operation of a save: the INI file
// must be there each time, with the old or the new content whole.
class TWatchingFileSystem : public TFileSystem {
  public:
    TWatchingFileSystem(std::string path, std::vector<std::string> allowed)
        : path_(std::move(path)), allowed_(std::move(allowed)) {}

    int CreateExclusive(const std::string& p, mode_t mode) override {
        Look();
        return TFileSystem::CreateExclusive(p, mode);
    }
    int Fsync(int fd) override {
        Look();
        return TFileSystem::Fsync(fd);
    }
    int FlushData(int fd) override {
        Look();
        return TFileSystem::FlushData(fd);
    }
    // Link and Rename change names in the directory, so the file is looked at on both sides of
    // them: a gap opened by one would otherwise be seen only if another watched operation
    // followed.
    int Link(const std::string& from, const std::string& to) override {
        Look();
        const int result = TFileSystem::Link(from, to);
        Look();
        return result;
    }
    int Rename(const std::string& from, const std::string& to) override {
        Look();
        const int result = TFileSystem::Rename(from, to);
        Look();
        return result;
    }
    int Unlink(const std::string& p) override {
        Look();
        return TFileSystem::Unlink(p);
    }
    void SyncDirectory(const std::string& d) override {
        Look();
        TFileSystem::SyncDirectory(d);
    }
    int Looks = 0;
    int Gaps = 0;

  private:
    // Contents are compared whole, so a partly written file counts as a gap as well. Gaps are
    // counted rather than reported here, and the test judges them after the save.
    void Look() {
        ++Looks;
        const std::string now = ReadBytes(path_);
        if (std::find(allowed_.begin(), allowed_.end(), now) == allowed_.end()) {
            ++Gaps;
        }
    }
    std::string path_;
    std::vector<std::string> allowed_;
};

TEST(SaveBackupTest, TheFileIsNeverMissingWhileTheBackupIsMade) {
    TTempDir dir;
    const TSettings s = Record(dir.File("ZENTROVA.INI"));
    WriteBytes(s.IniPath, kOldContent);
    // The new content is worked out beforehand, as the file may change from old to new at any
    // look.
    TWatchingFileSystem watching(s.IniPath, {kOldContent, FormatIniFile(s)});
    TFakeIniUi ui;
    ASSERT_TRUE(SaveLockedUsing(ui, s, watching));
    // Zero gaps would prove nothing if the overrides were never called.
    EXPECT_GT(watching.Looks, 4);
    EXPECT_EQ(watching.Gaps, 0);
    EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.BAK")), kOldContent);
}

// Replaced by rename, the old file itself is the backup: nothing copied,
// and it keeps everything it had.
TEST(SaveBackupTest, FileReplacedByRenameBecomesTheBackup) {
    TTempDir dir;
    const TSettings s = Record(dir.File("ZENTROVA.INI"));
    WriteBytes(s.IniPath, kOldContent);
    ASSERT_EQ(chmod(s.IniPath.c_str(), 0640), 0);
    const struct stat old = InfoOf(s.IniPath);
    TFakeIniUi ui;
    ASSERT_TRUE(SaveLocked(ui, s));
    const struct stat backup = InfoOf(dir.File("ZENTROVA.BAK"));
    // The same inode under the new name: the file was linked or moved, not copied.
    EXPECT_EQ(backup.st_ino, old.st_ino);
    // The INI name now belongs to the new file, so the backup's name is the only one left for the
    // old one.
    EXPECT_EQ(backup.st_nlink, 1u);
    EXPECT_EQ(backup.st_mode & 07777, 0640u);
    EXPECT_EQ(backup.st_mtim.tv_sec, old.st_mtim.tv_sec);
    EXPECT_EQ(backup.st_mtim.tv_nsec, old.st_mtim.tv_nsec);
    EXPECT_NE(InfoOf(s.IniPath).st_ino, old.st_ino);
    EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.BAK")), kOldContent);
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"ZENTROVA.INI", "ZENTROVA.BAK"}));
}

// Where the old file cannot become the backup, a copy is: a file system
// without hard links, an old file whose bytes cannot be flushed (they may
// not be on disk), a link that found another file than the one read.
class TNoLinkedBackup : public TFileSystem {
  public:
    enum class TWhy { NoLinks, FlushFails, OtherFile };
    TNoLinkedBackup(TWhy why, ino_t old, std::string other)
        : why_(why), old_(old), other_(std::move(other)) {}

    int Link(const std::string& from, const std::string& to) override {
        // EPERM is what link reports on a file system without hard links. OtherFile reports
        // success but links the wrong file, so the save has to look at what it got. FlushFails
        // makes a proper link and fails in FlushData instead.
        switch (why_) {
            case TWhy::NoLinks:
                errno = EPERM;
                return -1;
            case TWhy::OtherFile:
                return TFileSystem::Link(other_, to);
            case TWhy::FlushFails:
                break;
        }
        return TFileSystem::Link(from, to);
    }
    int FlushData(int fd) override {
        struct stat info {};
        // Only a descriptor comes in, so the old file is recognised by its inode. Flushing any
        // other file still works, the copy included; otherwise the save could not succeed at all.
        if (why_ == TWhy::FlushFails && fstat(fd, &info) == 0 && info.st_ino == old_) {
            errno = EIO;
            return -1;
        }
        return TFileSystem::FlushData(fd);
    }

  private:
    TWhy why_;
    ino_t old_;
    std::string other_;
};

TEST(SaveBackupTest, BackupIsACopyWhereTheOldFileCannotBeIt) {
    using TWhy = TNoLinkedBackup::TWhy;
    for (TWhy why : {TWhy::NoLinks, TWhy::FlushFails, TWhy::OtherFile}) {
        SCOPED_TRACE(static_cast<int>(why));
        // A directory of its own, so that the other file does not turn up among the names compared
        // below.
        TTempDir other;
        WriteBytes(other.File("other"), "another file\r\n");
        TTempDir dir;
        const TSettings s = Record(dir.File("ZENTROVA.INI"));
        WriteBytes(s.IniPath, kOldContent);
        ASSERT_EQ(chmod(s.IniPath.c_str(), 0604), 0);
        // Read before the save, as the old inode is what the override has to recognise.
        const struct stat old = InfoOf(s.IniPath);
        TNoLinkedBackup noLink(why, old.st_ino, other.File("other"));
        TFakeIniUi ui;
        ASSERT_TRUE(SaveLockedUsing(ui, s, noLink));
        EXPECT_TRUE(ui.Errors.empty());
        EXPECT_EQ(ReadBytes(s.IniPath), FormatIniFile(s));
        const struct stat backup = InfoOf(dir.File("ZENTROVA.BAK"));
        // A different inode shows that the backup really is a copy, whichever way the link was
        // spoiled.
        EXPECT_NE(backup.st_ino, old.st_ino);
        EXPECT_EQ(backup.st_mode & 07777, 0604u);
        EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.BAK")), kOldContent);
        EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"ZENTROVA.INI", "ZENTROVA.BAK"}));
        // While the wrong link exists, writing through it would change this file too.
        EXPECT_EQ(ReadBytes(other.File("other")), "another file\r\n");
        // The link made to it by mistake has been removed again.
        EXPECT_EQ(InfoOf(other.File("other")).st_nlink, 1u);
    }
}

// No backup, no save: the file, the older backup's place and the edits stay.
TEST(SaveBackupTest, BackupThatCannotBeMadeStopsTheSave) {
    TTempDir dir;
    const TSettings s = Record(dir.File("ZENTROVA.INI"));
    WriteBytes(s.IniPath, kOldContent);
    // A file cannot be renamed over a directory, so the backup's name is blocked; the file inside
    // keeps the directory from being removed as empty.
    fs::create_directory(dir.Path() / "ZENTROVA.BAK");
    WriteBytes(dir.File("ZENTROVA.BAK/keep"), "x");
    TFakeIniUi ui;
    const TSaveResult saved = SaveLocked(ui, s);
    EXPECT_FALSE(saved);
    const std::string reason =
        "Die Sicherungskopie ZENTROVA.BAK kann nicht angelegt werden: An der Stelle der Datei "
        "steht ein Verzeichnis.";
    EXPECT_EQ(saved.Reason, reason);
    EXPECT_EQ(ui.Errors, std::vector<std::string>{CreateError(s.IniPath, reason)});
    EXPECT_EQ(ReadBytes(s.IniPath), kOldContent);
    // Neither the new content's temporary file nor one for the backup is left.
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"ZENTROVA.INI", "ZENTROVA.BAK"}));
}

}  // namespace
