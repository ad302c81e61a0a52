// SPDX-License-Identifier: MIT
// The journal of a shrinking rewrite in place, as a killed save leaves it and
// as another user could fake it: only this user's own journal for this very
// file mends it, and nothing else is read, trusted or removed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "config/file_problems.h"
#include "config/in_place_journal.h"
#include "config/ini_format.h"
#include "config/link_guard.h"
#include "config/safe_replace.h"
#include "config/save_lock.h"
#include "save_support.h"
#include "tests/support/as_nobody.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/locked_save.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string kLonger = "Grafikkartenerkennung=Ja\r\nMainboard......=Ja\r\n;long comment\r\n";
const std::string kShorter = "Grafikkartenerkennung=Nein\r\nMainboard......=Nein\r\n";

struct stat Stat(const std::string& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info;
}

// A rewrite from kLonger to kShorter killed between writing the new bytes and
// cutting the old tail: the journal beside the file, the file torn.
std::string TearFile(const TTempDir& dir, const std::string& path) {
    WriteBytes(path, kLonger);
    TFileSystem fs;
    const std::optional<std::string> journal = BeginInPlaceRewrite(
        fs, dir.Path().string() + "/", BasePart(path), Stat(path), kLonger, kShorter);
    EXPECT_TRUE(journal.has_value());
    const int fd = ::open(path.c_str(), O_WRONLY);
    EXPECT_EQ(::pwrite(fd, kShorter.data(), kShorter.size(), 0),
              static_cast<ssize_t>(kShorter.size()));
    ::close(fd);
    return journal.value_or("");
}

std::string Torn() {
    return kShorter + kLonger.substr(kShorter.size());
}

// The journal the save made mends the file and goes; the mend says so.
TEST(SaveJournalTest, OwnJournalMendsTheTornFile) {
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    const std::string journal = TearFile(dir, path);
    EXPECT_EQ(BasePart(journal), JournalName("ZENTROVA.INI", Stat(path).st_ino));
    ASSERT_EQ(ReadBytes(path), Torn());
    TFileSystem fs;
    const TMendReport mend = MendTornFile(fs, path);
    EXPECT_TRUE(mend.Mended());
    EXPECT_EQ(mend.Journal, journal);
    EXPECT_EQ(ReadBytes(path), kLonger);
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"ZENTROVA.INI"});
    // Nothing more to do the next time.
    EXPECT_EQ(MendTornFile(fs, path).Outcome, TMendReport::TOutcome::Whole);
}

// A rewrite cut short in the middle of its write, or whose pages reached the
// disk in any order, is torn as well; bytes that are neither version mean
// someone else has written the file since: it is left as it is.
TEST(SaveJournalTest, TornIsEveryMixOfTheTwoVersionsAndNothingElse) {
    const std::string tail = kLonger.substr(kShorter.size());
    auto mix = [&](size_t from, size_t to) {  // the new bytes in [from, to), old elsewhere
        std::string bytes = kLonger;
        bytes.replace(from, to - from, kShorter.substr(from, to - from));
        return bytes;
    };
    const struct {
        const char* name;
        std::string file;
        bool mended;
    } cases[] = {
        {"new bytes written, tail not cut", Torn(), true},
        {"write cut short", mix(0, 30), true},
        {"pages in another order", mix(20, kShorter.size()), true},
        {"someone else's bytes", std::string(kShorter.size(), 'x') + tail, false},
        {"the old file", kLonger, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        const std::string path = dir.File("ZENTROVA.INI");
        const std::string journal = TearFile(dir, path);
        WriteBytes(path, c.file);
        TFileSystem fs;
        EXPECT_EQ(MendTornFile(fs, path).Mended(), c.mended);
        EXPECT_EQ(ReadBytes(path), c.mended ? kLonger : c.file);
        EXPECT_FALSE(fs::exists(journal));
    }
}

// What someone else can make of the journal's name. None of it is trusted:
// the torn file stays as it is (the next save finds it changed, or the
// user's own journal, if there is one, mends it), and none of it is removed.
TEST(SaveJournalTest, JournalsNotOfThisUserAndFileAreLeftAlone) {
    const bool root = geteuid() == 0;
    const struct {
        const char* name;
        bool needsRoot;
        // Turns the journal at j (for the file at f) into the fake.
        std::function<void(const std::string& j, const std::string& f)> fake;
    } cases[] = {
        // Another user's file; a member of a group-writable folder could
        // write one, and in a sticky folder the victim could not remove it.
        {"another user's", true,
         [](const std::string& j, const std::string&) {
             ASSERT_EQ(::chown(j.c_str(), kNobody, kNobody), 0);
         }},
        // A file of the victim's that the group may write, linked in as the
        // journal (the original name still there, or removed).
        {"hard link", false,
         [](const std::string& j, const std::string&) {
             ASSERT_EQ(::link(j.c_str(), (j + ".orig").c_str()), 0);
         }},
        {"others may write it", false,
         [](const std::string& j, const std::string&) { ASSERT_EQ(::chmod(j.c_str(), 0660), 0); }},
        {"symbolic link", false,
         [](const std::string& j, const std::string&) {
             fs::rename(j, j + ".real");
             fs::create_symlink(j + ".real", j);
         }},
        {"a directory", false,
         [](const std::string& j, const std::string&) {
             fs::rename(j, j + ".real");
             fs::create_directory(j);
         }},
        // Another file's journal under this file's name (a name collision):
        // it names the other inode.
        {"for another inode", false,
         [](const std::string& j, const std::string& f) {
             std::string bytes = ReadBytes(j);
             const std::string inode = std::to_string(Stat(f).st_ino);
             bytes.replace(bytes.find(" " + inode + " "), inode.size() + 2, " 1" + inode + " ");
             WriteBytes(j, bytes);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !root) {
            continue;
        }
        TTempDir dir;
        const std::string path = dir.File("ZENTROVA.INI");
        const std::string journal = TearFile(dir, path);
        c.fake(journal, path);
        const std::set<std::string> names = Names(dir.Path());
        TFileSystem fs;
        const TMendReport mend = MendTornFile(fs, path);
        EXPECT_EQ(mend.Outcome, TMendReport::TOutcome::Whole);
        EXPECT_EQ(ReadBytes(path), Torn());
        EXPECT_EQ(Names(dir.Path()), names);
    }
}

// A journal is looked at before a byte of it is read: one far larger than
// the file it would mend (a sparse gigabyte) is not read, and goes.
TEST(SaveJournalTest, OversizedJournalIsNotRead) {
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    const std::string journal = TearFile(dir, path);
    ASSERT_EQ(::truncate(journal.c_str(), off_t{1} << 30), 0);
    TFileSystem fs;
    const auto start = std::chrono::steady_clock::now();
    const TMendReport mend = MendTornFile(fs, path);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(mend.Outcome, TMendReport::TOutcome::Whole);
    EXPECT_FALSE(fs::exists(journal));
}

// Two files whose names agree in their first 200 bytes have journals of
// their own: mending one leaves the other's, whose file is still torn.
TEST(SaveJournalTest, LongNamesSharingTheirStartHaveJournalsOfTheirOwn) {
    TTempDir dir;
    const std::string common(220, 'L');
    const std::string a = dir.File(common + "A");
    const std::string b = dir.File(common + "B");
    const std::string journalA = TearFile(dir, a);
    const std::string journalB = TearFile(dir, b);
    EXPECT_NE(journalA, journalB);
    TFileSystem fs;
    EXPECT_TRUE(MendTornFile(fs, a).Mended());
    EXPECT_EQ(ReadBytes(a), kLonger);
    EXPECT_TRUE(fs::exists(journalB));
    EXPECT_TRUE(MendTornFile(fs, b).Mended());
    EXPECT_EQ(ReadBytes(b), kLonger);
}

// A name someone else has taken (a file or a link of another user's, which
// the victim may not remove from a sticky folder) never stops a shrinking
// save: the rewrite takes a name of its own, which a later mend finds.
TEST(SaveJournalTest, TakenJournalNameDoesNotStopTheSave) {
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    WriteBytes(path, kLonger);
    ASSERT_EQ(::link(path.c_str(), dir.File("link").c_str()), 0);  // so it is rewritten in place
    const std::string taken = dir.File(JournalName("ZENTROVA.INI", Stat(path).st_ino));
    fs::create_symlink("/nonexistent", taken);
    TFileSystem files;
    {
        const TSaveLock lock(path);
        const TSaveResult saved = ReplaceFileSafely(lock, path, kShorter, files);
        ASSERT_EQ(saved.Outcome, TSaveOutcome::Written) << saved.Reason;
    }
    EXPECT_EQ(ReadBytes(path), kShorter);
    EXPECT_TRUE(fs::is_symlink(taken));
    EXPECT_EQ(Names(dir.Path()),
              (std::set<std::string>{"ZENTROVA.INI", "ZENTROVA.BAK", "link", BasePart(taken)}));

    // Killed at the worst moment with the name still taken: the journal of
    // its own name is found and mends the file.
    WriteBytes(path, kLonger);
    fs::remove(dir.File("link"));
    std::optional<std::string> own = BeginInPlaceRewrite(
        files, dir.Path().string() + "/", "ZENTROVA.INI", Stat(path), kLonger, kShorter);
    ASSERT_TRUE(own.has_value());
    EXPECT_NE(*own, taken);
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_EQ(::pwrite(fd, kShorter.data(), kShorter.size(), 0),
              static_cast<ssize_t>(kShorter.size()));
    ::close(fd);
    EXPECT_TRUE(MendTornFile(files, path).Mended());
    EXPECT_EQ(ReadBytes(path), kLonger);
    EXPECT_FALSE(fs::exists(*own));
}

// A journal that cannot be removed after a good rewrite is a warning of the
// result, not a failure: the file holds the new content, and the next save's
// mend removes the journal without touching the file.
TEST(SaveJournalTest, JournalThatStaysIsReportedAndGoesNextTime) {
    struct TKeepJournal : TFileSystem {
        int Unlink(const std::string& path) override {
            if (path.ends_with(".in-place")) {
                errno = EACCES;
                return -1;
            }
            return TFileSystem::Unlink(path);
        }
    } keeping;
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    WriteBytes(path, kLonger);
    ASSERT_EQ(::link(path.c_str(), dir.File("link").c_str()), 0);
    TSaveResult saved;
    {
        const TSaveLock lock(path);
        saved = ReplaceFileSafely(lock, path, kShorter, keeping);
    }
    EXPECT_EQ(saved.Outcome, TSaveOutcome::Written);
    EXPECT_EQ(BasePart(saved.JournalLeft), JournalName("ZENTROVA.INI", Stat(path).st_ino));
    EXPECT_EQ(saved.JournalReason, ReasonForError(EACCES));
    EXPECT_EQ(ReadBytes(path), kShorter);
    TFileSystem fs;
    EXPECT_EQ(MendTornFile(fs, path).Outcome, TMendReport::TOutcome::Whole);
    EXPECT_EQ(ReadBytes(path), kShorter);
    EXPECT_FALSE(fs::exists(saved.JournalLeft));
}

}  // namespace

namespace {

// A file out of the user's reach is nothing this writer could mend: the mend
// says nothing, and the save tells why it cannot write.
TEST(SaveJournalTest, FileOutOfReachHasNothingToMend) {
    TTempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0711), 0);
    const std::string closed = dir.File("closed");
    ASSERT_EQ(::mkdir(closed.c_str(), 0700), 0);
    const std::string path = closed + "/ZENTROVA.INI";
    const int code = RunAsNobody([&] {
        TFileSystem fs;
        const TMendReport mend = MendTornFile(fs, path);
        return mend.Outcome == TMendReport::TOutcome::Whole ? 0 : 1;
    });
    if (code == kCannotDrop) {
        GTEST_SKIP() << "cannot drop privileges";
    }
    EXPECT_EQ(code, 0);
}

}  // namespace
