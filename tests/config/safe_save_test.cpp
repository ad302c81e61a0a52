// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config/file_problems.h"
#include "config/ini_format.h"
#include "config/ini_io.h"
#include "config/ini_writer.h"
#include "save_support.h"
#include "tests/support/as_nobody.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/in_child.h"
#include "tests/support/locked_save.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A fixed umask for the tests that look at the mode of a new file.
class TUmask {
  public:
    // umask returns the mask it replaces, and the destructor puts that back. The mask belongs to
    // the whole process, so without this a test left early by a failed ASSERT would change the
    // modes the later tests see.
    explicit TUmask(mode_t mask) : old_(umask(mask)) {}
    ~TUmask() { umask(old_); }

  private:
    mode_t old_;
};

TEST(SafeSaveTest, NewFileGetsTheContentAndTheUmaskMode) {
    TUmask mask(022);
    TTempDir dir;
    const TSettings s = Record(dir.File("ZENTROVA.INI"));
    TFakeIniUi ui;
    const TSaveResult saved = SaveLocked(ui, s);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.Outcome, TSaveOutcome::Written);
    EXPECT_EQ(saved.WrittenPath, s.IniPath);
    EXPECT_EQ(saved.BackupPath, "");  // nothing to keep
    EXPECT_EQ(ReadBytes(s.IniPath), FormatIniFile(s));
    // 0666 without the bits of the mask 022.
    EXPECT_EQ(ModeOf(s.IniPath), 0644u);
    // The exact set of names also shows that no temporary file is left behind.
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"ZENTROVA.INI"});
    EXPECT_TRUE(ui.Errors.empty());
}

TEST(SafeSaveTest, ExistingFileKeepsItsMode) {
    // This mask strips all group and other bits from a new file, so 0640 and 0604 can only come
    // out right if the save sets the mode after creating the file.
    TUmask mask(077);
    TTempDir dir;
    const TSettings s = Record(dir.File("zentrova.ini"));
    // From the second pass on there is already a backup, with the mode of the pass before; it has
    // to be replaced together with its mode.
    for (mode_t mode : {0640u, 0604u, 0600u}) {
        WriteBytes(s.IniPath, kOldContent);
        ASSERT_EQ(chmod(s.IniPath.c_str(), mode), 0);
        TFakeIniUi ui;
        ASSERT_TRUE(SaveLocked(ui, s));
        EXPECT_EQ(ReadBytes(s.IniPath), FormatIniFile(s));
        EXPECT_EQ(ModeOf(s.IniPath), mode);
        EXPECT_EQ(ReadBytes(dir.File("zentrova.bak")), kOldContent);
        EXPECT_EQ(ModeOf(dir.File("zentrova.bak")), mode);
        EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"zentrova.ini", "zentrova.bak"}));
    }
    if (geteuid() == 0) {
        // Saved by root, a user's file stays the user's.
        WriteBytes(s.IniPath, kOldContent);
        // Needs root, as only a privileged process may give a file away. The mode is still 0600
        // from the last pass of the loop above.
        ASSERT_EQ(chown(s.IniPath.c_str(), kNobody, kNobody), 0);
        TFakeIniUi ui;
        ASSERT_TRUE(SaveLocked(ui, s));
        struct stat info {};
        ASSERT_EQ(stat(s.IniPath.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, static_cast<uid_t>(kNobody));
        EXPECT_EQ(info.st_gid, static_cast<gid_t>(kNobody));
        EXPECT_EQ(info.st_mode & 07777, 0600u);
    }
}

TEST(SafeSaveTest, SymbolicLinkStaysAndItsTargetIsReplaced) {
    TTempDir dir;
    fs::create_directory(dir.Path() / "real");
    const std::string target = dir.File("real/ZENTROVA.INI");
    WriteBytes(target, kOldContent);
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    // A chain: relative link to a link to the file.
    fs::create_symlink("real/ZENTROVA.INI", dir.Path() / "inner");
    // Both links are relative and are resolved from the directory they stand in: ZENTROVA.INI
    // leads to inner, inner to real/ZENTROVA.INI.
    fs::create_symlink("inner", dir.Path() / "ZENTROVA.INI");
    const TSettings s = Record(dir.File("ZENTROVA.INI"));
    TFakeIniUi ui;
    ASSERT_TRUE(SaveLocked(ui, s));
    // A rename onto the path as given would put a regular file in the link's place and leave the
    // target with its old content.
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "ZENTROVA.INI"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "inner"));
    EXPECT_EQ(ReadBytes(target), FormatIniFile(s));
    EXPECT_EQ(ModeOf(target), 0640u);
    // The backup stands beside the file that was written, not the link.
    EXPECT_EQ(ReadBytes(dir.File("real/ZENTROVA.BAK")), kOldContent);
    EXPECT_EQ(ModeOf(dir.File("real/ZENTROVA.BAK")), 0640u);
    EXPECT_EQ(Names(dir.Path() / "real"), (std::set<std::string>{"ZENTROVA.INI", "ZENTROVA.BAK"}));
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"ZENTROVA.INI", "inner", "real"}));

    // A dangling link gets its file created where it points.
    fs::create_symlink(dir.File("real/NEW.INI"), dir.Path() / "dangling");
    ASSERT_TRUE(SaveLocked(ui, Record(dir.File("dangling"))));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "dangling"));
    // The record saved here has another path than s, yet the bytes of s are expected: the path is
    // not part of the content.
    EXPECT_EQ(ReadBytes(dir.File("real/NEW.INI")), FormatIniFile(s));
}

TEST(SafeSaveTest, RefusedTargetsLeaveEverythingAsItWas) {
    TTempDir dir;
    fs::create_directory(dir.Path() / "sub");
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0644), 0);
    // A link to itself, so resolving it never ends and the system gives up with ELOOP.
    fs::create_symlink("loop", dir.Path() / "loop");
    WriteBytes(dir.File("plain"), kOldContent);
    const struct {
        std::string Path;
        std::string Reason;
    } cases[] = {
        {dir.File("missing/ZENTROVA.INI"), "Das Verzeichnis existiert nicht."},
        {dir.File("sub"), std::string(kReasonIsDirectory)},
        {dir.File("sub/"), std::string(kReasonIsDirectory)},
        {dir.File("plain/ZENTROVA.INI"), "Ein Teil des Pfades ist kein Verzeichnis."},
        {dir.File("fifo"), std::string(kReasonNotRegular)},  // never replaced by a file
        {dir.File("loop"), "Zu viele symbolische Verknüpfungen (Schleife)."},
        {"", std::string(kReasonNoName)},
        // would name another file
        {dir.File("ZENTROVA.INI") + std::string(1, '\0') + "x", std::string(kReasonNoName)},
    };
    // Taken once everything is set up and compared after each case, so a leftover of one case
    // would show at once.
    const std::set<std::string> before = Names(dir.Path());
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        TFakeIniUi ui;
        const TSaveResult saved = SaveLocked(ui, Record(path));
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.Reason, reason);
        // Exactly one message, with the path as the caller gave it, even when that is empty or
        // holds a null byte.
        EXPECT_EQ(ui.Errors, std::vector<std::string>{CreateError(path, reason)});
        EXPECT_EQ(Names(dir.Path()), before);
        // Names does the top directory only as far as its own entries are compared, so sub, itself
        // a target twice, is looked at separately.
        EXPECT_TRUE(fs::is_empty(dir.Path() / "sub"));
    }
}

// Fails one chosen operation the way the OS would.
class TFailingFileSystem : public TFileSystem {
  public:
    // ShortThenFull is the one that needs two calls: a first write that succeeds in part and a
    // second that fails.
    enum class TFail { Create, Write, ShortThenFull, Fsync, Close, Chmod, Rename };
    explicit TFailingFileSystem(TFail fail) : fail_(fail) {}

    // The path is noted after the real call whatever its result, but not when Create is chosen, as
    // nothing is attempted then.
    int CreateExclusive(const std::string& path, mode_t mode) override {
        if (fail_ == TFail::Create) {
            errno = EACCES;
            return -1;
        }
        const int fd = TFileSystem::CreateExclusive(path, mode);
        created_.push_back(path);
        return fd;
    }
    ssize_t Write(int fd, const char* data, size_t size) override {
        if (fail_ == TFail::Write) {
            errno = EIO;
            return -1;
        }
        if (fail_ == TFail::ShortThenFull) {
            // Part of the file fits, then the disk is full.
            if (written_ > 0) {
                errno = ENOSPC;
                return -1;
            }
            // Of 11000 bytes, 5500 really reach the file and are reported as written. The caller
            // has to come back for the rest, finds written_ above zero and gets ENOSPC. written_
            // is never reset, so one object serves one save.
            written_ = size / 2;
            return TFileSystem::Write(fd, data, written_);
        }
        return TFileSystem::Write(fd, data, size);
    }
    int Fsync(int fd) override {
        return Fail(TFail::Fsync, EIO, [&] { return TFileSystem::Fsync(fd); });
    }
    // Every close that goes through this object reports the error, but none leaks a descriptor.
    int Close(int fd) override {
        if (fail_ == TFail::Close) {
            TFileSystem::Close(fd);  // the descriptor is gone even when close reports an error
            errno = EIO;
            return -1;
        }
        return TFileSystem::Close(fd);
    }
    int Fchmod(int fd, mode_t mode) override {
        return Fail(TFail::Chmod, EPERM, [&] { return TFileSystem::Fchmod(fd, mode); });
    }
    int Rename(const std::string& from, const std::string& to) override {
        return Fail(TFail::Rename, EXDEV, [&] { return TFileSystem::Rename(from, to); });
    }
    // Link is never made to fail here. It is overridden to note the new name, since a linked
    // backup creates a directory entry without CreateExclusive.
    int Link(const std::string& from, const std::string& to) override {
        const int linked = TFileSystem::Link(from, to);
        created_.push_back(to);
        return linked;
    }

    const std::vector<std::string>& Created() const { return created_; }

  private:
    // The real operation comes as a callable, so it is not run at all when it is the one chosen to
    // fail. errno is set last before the return, as the caller builds its reason from it.
    template <typename F>
    int Fail(TFail which, int error, F real) {
        if (fail_ == which) {
            errno = error;
            return -1;
        }
        return real();
    }

    TFail fail_;
    size_t written_ = 0;
    std::vector<std::string> created_;
};

TEST(SafeSaveTest, EveryFailureKeepsTheOldFileAndRemovesTheTemporaryOne) {
    using TFail = TFailingFileSystem::TFail;
    const struct {
        TFail Fail;
        std::string Reason;
    } cases[] = {
        {TFail::Create, "Das Verzeichnis ist schreibgeschützt."},
        {TFail::Write, "Ein-/Ausgabefehler des Datenträgers."},
        {TFail::ShortThenFull, "Kein Platz mehr auf dem Datenträger."},
        {TFail::Fsync, "Ein-/Ausgabefehler des Datenträgers."},
        {TFail::Close, "Ein-/Ausgabefehler des Datenträgers."},
        {TFail::Chmod, "Keine Berechtigung."},
        // The first rename is the backup's: without it the save stops.
        {TFail::Rename,
         "Die Sicherungskopie ZENTROVA.BAK kann nicht angelegt werden: Die Datei "
         "liegt auf einem anderen Dateisystem als ihr Verzeichnis."},
    };
    for (const auto& [fail, reason] : cases) {
        SCOPED_TRACE(static_cast<int>(fail));
        TTempDir dir;
        const TSettings s = Record(dir.File("ZENTROVA.INI"));
        WriteBytes(s.IniPath, kOldContent);
        ASSERT_EQ(chmod(s.IniPath.c_str(), 0640), 0);
        // A new object for each case, as written_ and created_ carry over from one save to the
        // next.
        TFailingFileSystem failing(fail);
        TFakeIniUi ui;
        EXPECT_FALSE(SaveLockedUsing(ui, s, failing));
        EXPECT_EQ(ui.Errors, std::vector<std::string>{CreateError(s.IniPath, reason)});
        EXPECT_EQ(ReadBytes(s.IniPath), kOldContent);
        EXPECT_EQ(ModeOf(s.IniPath), 0640u);
        EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"ZENTROVA.INI"});
        // Under Create the list is empty, as the override returns before noting a path.
        if (fail != TFail::Create) {
            // The new content's file, and for the rename the backup's too.
            ASSERT_EQ(failing.Created().size(), fail == TFail::Rename ? 2u : 1u);
            for (const std::string& created : failing.Created()) {
                // A rename works only within one file system, so the temporary files must be made
                // beside the target and not in a general temporary directory.
                EXPECT_EQ(fs::path(created).parent_path(), dir.Path());
            }
        }
    }
}

TEST(SafeSaveTest, ReadOnlyDirectoryAndWriteProtectedFile) {
    TTempDir dir;
    // The user the save runs as has to be able to pass through this directory to reach ro and rw.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    fs::create_directory(dir.Path() / "ro");
    fs::create_directory(dir.Path() / "rw");
    const std::string inReadOnly = dir.File("ro/ZENTROVA.INI");
    const std::string protectedFile = dir.File("rw/ZENTROVA.INI");
    WriteBytes(inReadOnly, kOldContent);
    WriteBytes(protectedFile, kOldContent);
    // When run as root, the directory and the file are handed to the user who will save, so that
    // nothing but the file's own mode 0444 stands in the way.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(dir.File("rw").c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(protectedFile.c_str(), kNobody, kNobody), 0);
    }
    // Only now, after the file inside was written: without root nothing can be created in a
    // directory of mode 0555.
    ASSERT_EQ(chmod(dir.File("ro").c_str(), 0555), 0);
    ASSERT_EQ(chmod(inReadOnly.c_str(), 0666), 0);  // the file would allow it, its directory not
    ASSERT_EQ(chmod(protectedFile.c_str(), 0444), 0);

    const std::pair<std::string, std::string> cases[] = {
        {inReadOnly, std::string(kReasonDirectoryProtected)},
        {protectedFile, std::string(kReasonFileProtected)},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        // Root passes over permission bits and would be able to save in both places, so the save
        // runs without its privileges. The answer comes back as a number, 0 when everything was as
        // expected.
        const int code = RunAsNobody([&] {
            TFakeIniUi ui;
            const bool saved = static_cast<bool>(SaveLocked(ui, Record(path)));
            return !saved && ui.Errors == std::vector<std::string>{CreateError(path, reason)} ? 0
                                                                                              : 1;
        });
        if (code == kCannotDrop) {
            GTEST_SKIP() << "cannot give up root privileges here";
        }
        EXPECT_EQ(code, 0);
        EXPECT_EQ(ReadBytes(path), kOldContent);
        EXPECT_EQ(Names(fs::path(path).parent_path()), std::set<std::string>{"ZENTROVA.INI"});
    }
}

// Runs `body` in a child with a private mount namespace and a tmpfs of the
// given options at mountPoint, so the small file system is never seen outside
// the child. Returns the child's exit code; kCannotDrop when the mount (or
// anything body reports with it) is not possible here.
int InPrivateTmpfs(const std::string& mountPoint, const char* options,
                   const std::function<int()>& body) {
    return RunInChild(
        [&] {
            // The order matters. unshare gives the child its own mount table; making everything
            // under / private keeps later mounts from spreading back through shared ones; only
            // then is the tmpfs mounted. A step that fails stops the ones after it. Nothing is
            // unmounted, as the mount goes away with the namespace.
            return unshare(CLONE_NEWNS) == 0 &&
                   mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, options) == 0;
        },
        body);
}

TEST(SafeSaveTest, FullTmpfsKeepsTheOldFile) {
    TTempDir dir;
    const std::string mountPoint = dir.File("small");
    fs::create_directory(mountPoint);
    // With 4 KB pages the old file takes three of the four, so writing the new content runs out of
    // space after one page.
    const int code = InPrivateTmpfs(mountPoint, "size=16k", [&] {
        const std::string path = mountPoint + "/ZENTROVA.INI";
        TSettings s = Record(path);
        const std::string old = FormatIniFile(s);  // about 11 KB: no room for a second copy
        WriteBytes(path, old);
        // If even the old content did not fit, the test could show nothing, so it counts as not
        // possible here and is skipped.
        if (ReadBytes(path) != old) {
            return kCannotDrop;
        }
        // The content has to differ: a save of the bytes already on disk ends as Unchanged and
        // would never meet the full disk.
        s.GraphicsOpts = 0;
        TFakeIniUi ui;
        const bool saved = static_cast<bool>(SaveLocked(ui, s));
        const bool ok = !saved &&
                        ui.Errors == std::vector<std::string>{CreateError(
                                         path, "Kein Platz mehr auf dem Datenträger.")} &&
                        ReadBytes(path) == old &&
                        Names(mountPoint) == std::set<std::string>{"ZENTROVA.INI"};
        // A failed EXPECT in the child would not reach the parent's test run, so all conditions
        // are folded into the exit code.
        return ok ? 0 : 1;
    });
    if (code == kCannotDrop) {
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    }
    EXPECT_EQ(code, 0);
}

// A file system mounted read-only: the reason says so, and the file stays.
TEST(SafeSaveTest, ReadOnlyFileSystemIsNamed) {
    TTempDir dir;
    const std::string mountPoint = dir.File("ro");
    fs::create_directory(mountPoint);
    const int code = InPrivateTmpfs(mountPoint, "size=64k", [&] {
        const std::string path = mountPoint + "/ZENTROVA.INI";
        WriteBytes(path, kOldContent);
        // The file is written first and the mount made read-only afterwards, since nothing can be
        // created in it from then on.
        if (mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") != 0) {
            return kCannotDrop;
        }
        TFakeIniUi ui;
        // No privileges are given up here: unlike permission bits, a read-only mount stops root as
        // well.
        const bool saved = static_cast<bool>(SaveLocked(ui, Record(path)));
        const bool ok =
            !saved &&
            ui.Errors ==
                std::vector<std::string>{CreateError(
                    path, "Das Dateisystem ist schreibgeschützt (nur lesbar eingebunden).")} &&
            ReadBytes(path) == kOldContent &&
            Names(mountPoint) == std::set<std::string>{"ZENTROVA.INI"};
        return ok ? 0 : 1;
    });
    if (code == kCannotDrop) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    EXPECT_EQ(code, 0);
}

}  // namespace
