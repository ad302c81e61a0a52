// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utime.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "config/file_problems.h"
#include "config/ini_format.h"
#include "config/ini_io.h"
#include "config/safe_replace.h"
#include "config/save_lock.h"
#include "save_support.h"
#include "tests/support/as_nobody.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/locked_save.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// Counts the calls a waiting writer makes, so that a screen could redraw.
struct TCountingWaiter : TLockWaiter {
    int Calls = 0;
    std::string File;
    void Waiting(const std::string& file) override {
        ++Calls;
        File = file;
    }
};

// A second writer waits for the first, telling its waiter, and gives up after
// its time with the file named; once the first is done the second gets the
// lock. Locking leaves nothing in the directory.
TEST(SaveLockTest, SecondWriterWaitsThenGivesUp) {
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    WriteBytes(path, kOldContent);
    std::optional<TSaveLock> first(std::in_place, path);
    ASSERT_TRUE(first->Ok());
    ASSERT_TRUE(first->Held());
    const auto start = std::chrono::steady_clock::now();
    TCountingWaiter waiter;
    const TSaveLock second(path, 350ms, &waiter);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 350ms);
    EXPECT_FALSE(second.Ok());
    EXPECT_EQ(second.Error, EWOULDBLOCK);
    EXPECT_NE(second.Reason.find(path), std::string::npos) << second.Reason;
    EXPECT_GE(waiter.Calls, 2);
    EXPECT_EQ(waiter.File, path);

    // A save under the failed lock writes nothing and says why.
    TFileSystem fs;
    const TSaveResult refused = ReplaceFileSafely(second, path, "new", fs);
    EXPECT_EQ(refused.Outcome, TSaveOutcome::Failed);
    EXPECT_EQ(refused.Reason, second.Reason);
    EXPECT_EQ(ReadBytes(path), kOldContent);

    first.reset();
    const TSaveLock third(path, 200ms);
    EXPECT_TRUE(third.Ok());
    EXPECT_TRUE(third.Held());
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"ZENTROVA.INI"});
}

// A read lock on the file (fcntl(2), which any reader may take) is no
// writer's: the writer that gives up says which kind holds it up.
TEST(SaveLockTest, ReadLockInTheWayIsNamedAsSuch) {
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    WriteBytes(path, kOldContent);
    const int reader = ::open(path.c_str(), O_RDONLY);
    struct flock shared {};
    shared.l_type = F_RDLCK;
    shared.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(reader, F_OFD_SETLK, &shared), 0);
    const TSaveLock blocked(path, 100ms);
    ::close(reader);
    EXPECT_FALSE(blocked.Ok());
    EXPECT_NE(blocked.Reason.find("Lesesperre"), std::string::npos) << blocked.Reason;
    EXPECT_NE(blocked.Reason.find(path), std::string::npos) << blocked.Reason;
    EXPECT_TRUE(TSaveLock(path, 100ms).Held());
}

// Where there is no file there is nothing to lock: of two writers that both
// found none, the one that comes second is told that a file has appeared, and
// the first one's file stays.
TEST(SaveLockTest, SecondCreatorFindsTheFirstOnesFile) {
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    const TSaveLock first(path);
    const TSaveLock second(path);
    EXPECT_TRUE(first.Ok() && first.FoundNoFile() && !first.Held());
    TFileSystem fs;
    ASSERT_EQ(ReplaceFileSafely(first, path, "first\r\n", fs).Outcome, TSaveOutcome::Written);
    const TSaveResult late = ReplaceFileSafely(second, path, "second\r\n", fs);
    EXPECT_EQ(late.Outcome, TSaveOutcome::ChangedOnDisk);
    EXPECT_EQ(late.Found.Bytes, "first\r\n");
    EXPECT_EQ(ReadBytes(path), "first\r\n");
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"ZENTROVA.INI"});
}

// One lock for every writer, whatever it may do in the directory: a writer
// that may not read the directory and one that may exclude each other, and
// after a save has renamed a new file over the old one the next lock is on
// the new one.
TEST(SaveLockTest, WritersWithAndWithoutReadRightsExcludeEachOther) {
    TTempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0711), 0);
    const std::string sub = dir.File("wx");
    ASSERT_EQ(::mkdir(sub.c_str(), 0777), 0);
    const std::string path = sub + "/ZENTROVA.INI";
    WriteBytes(path, kOldContent);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(sub.c_str(), 0333), 0);
    std::optional<TSaveLock> reading(std::in_place, path);  // root reads every directory
    const int code = RunAsNobody([&] {
        {
            const TSaveLock blocked(path, 100ms);
            if (blocked.Ok()) {
                return 10;
            }
        }
        reading.reset();  // the child's copy: the parent still holds it
        return 0;
    });
    reading.reset();
    const int after = RunAsNobody([&] {
        {
            const TSaveLock first(path);
            const TSaveLock second(path, 100ms);
            if (!first.Held() || second.Ok()) {
                return 11;
            }
        }
        TFakeIniUi ui;
        if (SaveLocked(ui, Record(path)).Outcome != TSaveOutcome::Written) {
            return 12;
        }
        const TSaveLock third(path);
        const TSaveLock fourth(path, 100ms);
        return third.Held() && !fourth.Ok() ? 0 : 13;
    });
    ::chmod(sub.c_str(), 0755);
    if (code == kCannotDrop || after == kCannotDrop) {
        GTEST_SKIP() << "cannot drop privileges";
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(after, 0);
}

// A user who may only read the file and its directory cannot hold the lock:
// the shared flock(1) locks a reader can take on the directory and on the
// file stop no writer, and the reader gets no write lock of its own.
TEST(SaveLockTest, ReaderCannotHoldTheLock) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to run a reader as another user";
    }
    TTempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    const std::string path = dir.File("ZENTROVA.INI");
    WriteBytes(path, kOldContent);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t reader = ::fork();
    if (reader == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        const int dirFd = ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
        const int fileFd = ::open(path.c_str(), O_RDONLY);
        const bool dropped = setgroups(0, nullptr) == 0 &&
                             setresgid(kNobody, kNobody, kNobody) == 0 &&
                             setresuid(kNobody, kNobody, kNobody) == 0;
        const bool shared = dirFd >= 0 && fileFd >= 0 && ::flock(dirFd, LOCK_SH) == 0 &&
                            ::flock(fileFd, LOCK_SH) == 0;
        const TSaveLock own(path, 50ms);
        const char state = !dropped ? 'd' : !shared ? 's' : own.Held() ? 'h' : 'k';
        (void)!::write(ready[1], &state, 1);
        char done = 0;
        (void)!::read(release[0], &done, 1);
        _exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    {
        const TSaveLock writer(path, 200ms);
        EXPECT_TRUE(writer.Ok()) << writer.Reason;
        EXPECT_TRUE(writer.Held());
    }
    ::close(release[1]);
    int status = 0;
    ::waitpid(reader, &status, 0);
    ::close(ready[0]);
    if (state == 'd') {
        GTEST_SKIP() << "cannot drop privileges";
    }
    EXPECT_EQ(state, 'k') << "s: the reader took no flock; h: it holds the writers' lock";
}

// The save is told what the file held when it was read: anything else on
// disk is left alone and reported, with what is there now.
TEST(SaveLockTest, FileChangedSinceReadingIsLeftAlone) {
    const struct {
        const char* name;
        void (*change)(const std::string& path);
        bool foundExists;
    } cases[] = {
        {"other bytes", [](const std::string& p) { WriteBytes(p, "changed\r\n"); }, true},
        {"deleted", [](const std::string& p) { std::filesystem::remove(p); }, false},
        // The old one kept elsewhere, so its inode number is not reused.
        {"replaced by a copy of itself",
         [](const std::string& p) {
             const std::string bytes = ReadBytes(p);
             std::filesystem::rename(p, p + ".moved");
             WriteBytes(p, bytes);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        const std::string path = dir.File("ZENTROVA.INI");
        WriteBytes(path, kOldContent);
        const TFileSnapshot seen = SnapshotOf(path);
        ASSERT_TRUE(seen.Exists);
        c.change(path);
        const std::string there = std::filesystem::exists(path) ? ReadBytes(path) : "";
        TFileSystem fs;
        const TSaveLock lock(path);
        TSaveResult saved = ReplaceFileSafely(lock, path, "new\r\n", fs, &seen);
        EXPECT_EQ(saved.Outcome, TSaveOutcome::ChangedOnDisk);
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.Found.Exists, c.foundExists);
        EXPECT_EQ(saved.Found.Bytes, there);
        EXPECT_EQ(std::filesystem::exists(path) ? ReadBytes(path) : "", there);
        EXPECT_FALSE(std::filesystem::exists(dir.File("ZENTROVA.BAK")));
        // Told to go on over what is there now: written, the other version
        // kept as the backup.
        saved = ReplaceFileSafely(lock, path, "new\r\n", fs, &saved.Found);
        EXPECT_EQ(saved.Outcome, TSaveOutcome::Written);
        EXPECT_EQ(ReadBytes(path), "new\r\n");
        if (c.foundExists) {
            EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.BAK")), there);
        }
        EXPECT_EQ(saved.Left, SnapshotOf(path));
    }
    // A file that appeared where there was none is not written over either.
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    const TFileSnapshot none = SnapshotOf(path);
    WriteBytes(path, kOldContent);
    TFileSystem fs;
    const TSaveLock lock(path);
    EXPECT_EQ(ReplaceFileSafely(lock, path, "new", fs, &none).Outcome, TSaveOutcome::ChangedOnDisk);
    EXPECT_EQ(ReadBytes(path), kOldContent);
}

// Temporary files an earlier save left when it was killed: a save removes
// those of its own pattern and user that are over a minute old, nothing else.
TEST(SaveLockTest, SaveRemovesItsOwnStaleTemporaryFiles) {
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    WriteBytes(path, kOldContent);
    auto plant = [&](const std::string& name, int ageSeconds) {
        WriteBytes(dir.File(name), "left over");
        const time_t then = ::time(nullptr) - ageSeconds;
        const utimbuf times{then, then};
        ASSERT_EQ(::utime(dir.File(name).c_str(), &times), 0);
    };
    plant(".ZENTROVA.INI.k3j9x0ab", 120);  // the new content's, stale
    plant(".ZENTROVA.BAK.00000000", 120);  // the backup's, stale
    plant(".ZENTROVA.INI.fresh000", 5);    // perhaps a save still running
    plant(".ZENTROVA.INI.TOOLONG12", 120);
    plant(".ZENTROVA.INI.mine", 120);
    plant(".OTHER.INI.k3j9x0ab", 120);
    TFakeIniUi ui;
    ASSERT_TRUE(SaveLocked(ui, Record(path)));
    EXPECT_EQ(Names(dir.Path()),
              (std::set<std::string>{"ZENTROVA.INI", "ZENTROVA.BAK", ".ZENTROVA.INI.fresh000",
                                     ".ZENTROVA.INI.TOOLONG12", ".ZENTROVA.INI.mine",
                                     ".OTHER.INI.k3j9x0ab"}));
}

bool ToolsFor(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string OutputOf(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    char buffer[512];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, n);
    }
    ::pclose(pipe);
    return out;
}

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// A named user's entry in the ACL and a user.* attribute survive the save
// on the rename path; the owning group does not gain the mask's rights, and
// the backup gets the old file's ACL.
TEST(SaveLockTest, AclAndExtendedAttributesCarryOver) {
    if (!ToolsFor("setfacl") || !ToolsFor("getfacl") || !ToolsFor("setfattr")) {
        GTEST_SKIP() << "needs acl and attr";
    }
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    WriteBytes(path, kOldContent);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    if (std::system(("setfacl -m u:1001:rw " + Quoted(path) + " 2>/dev/null").c_str()) != 0 ||
        std::system(
            ("setfattr -n user.zentrova -v kept " + Quoted(path) + " 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "the file system here takes no ACL or user attributes";
    }
    const std::string acl = OutputOf("getfacl -cpn " + Quoted(path));
    ASSERT_NE(acl.find("user:1001:rw-"), std::string::npos) << acl;
    ASSERT_NE(acl.find("group::r--"), std::string::npos) << acl;
    const ino_t before = InfoOf(path).st_ino;
    TFakeIniUi ui;
    ASSERT_EQ(SaveLocked(ui, Record(path)).Outcome, TSaveOutcome::Written) << ui.Errors[0];
    EXPECT_NE(InfoOf(path).st_ino, before);  // the rename path, not in place
    EXPECT_EQ(OutputOf("getfacl -cpn " + Quoted(path)), acl);
    EXPECT_EQ(OutputOf("getfattr --only-values -n user.zentrova " + Quoted(path) + " 2>/dev/null"),
              "kept");
    const std::string backup = dir.File("ZENTROVA.BAK");
    EXPECT_EQ(OutputOf("getfacl -cpn " + Quoted(backup)), acl);
    EXPECT_EQ(ModeOf(backup) & 0007, 0u);
}

// Going past the file-size limit (prlimit --fsize, ulimit -f) is a failed
// save with its reason, on both paths, and the file stays whole.
TEST(SaveLockTest, FileSizeLimitIsAFailedSaveNotASignal) {
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked);
        TTempDir dir;
        const TSettings s = Record(dir.File("ZENTROVA.INI"));
        const std::string old = FormatIniFile(s).substr(0, 4000);
        WriteBytes(s.IniPath, old);
        if (hardLinked) {
            ASSERT_EQ(::link(s.IniPath.c_str(), dir.File("link").c_str()), 0);
        }
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit{old.size() + 100, old.size() + 100};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                _exit(3);
            }
            TFakeIniUi ui;
            const TSaveResult saved = SaveLocked(ui, s);
            _exit(!saved && saved.Error == EFBIG && ui.Errors.size() == 1 &&
                          ui.Errors[0].find(ReasonForError(EFBIG)) != std::string::npos
                      ? 0
                      : 4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(ReadBytes(s.IniPath), old);
        std::set<std::string> expected{"ZENTROVA.INI"};
        if (hardLinked) {
            expected = {"ZENTROVA.INI", "ZENTROVA.BAK", "link"};  // backup first in place
        }
        EXPECT_EQ(Names(dir.Path()), expected);
    }
}

}  // namespace
