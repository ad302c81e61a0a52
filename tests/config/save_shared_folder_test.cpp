// SPDX-License-Identifier: MIT
// Saves in folders that other users share, through the real binary, with a
// group and users made for the test: what a member can plant or hold there
// never makes another user's save write elsewhere, fail or wait.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "config/in_place_journal.h"
#include "config/link_guard.h"
#include "save_support.h"
#include "tests/support/run_without_tty.h"
#include "tests/support/temp_dir.h"
#include "tests/support/throwaway_users.h"

namespace fs = std::filesystem;

namespace {

TNoTtyRun Zux(const std::vector<std::string>& args, const std::string& cwd) {
    return RunWithoutTty(ZUX_BINARY, args, cwd, 20000);
}

std::string DefaultFile(const std::string& dir) {
    const std::string seed = dir + "/seed.ini";
    Zux({"new", "-f", seed}, dir);
    const std::string bytes = ReadBytes(seed);
    fs::remove(seed);
    return bytes;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A temporary directory the throw-away users may pass through, with a
// shared folder in it: root's, of the test's group, set-group-id.
class SharedFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!users_.Ok()) {
            GTEST_SKIP() << "needs root to make a group and users (useradd)";
        }
        ASSERT_EQ(::chmod(dir_.Path().c_str(), 0711), 0);
        if (!TThrowawayUsers::Reachable(dir_.Path())) {
            GTEST_SKIP() << "the temporary directory is out of other users' reach";
        }
        zux_ = TThrowawayUsers::RunnableCopy(ZUX_BINARY, dir_.Path());
        lab_ = dir_.File("lab");
        ASSERT_EQ(::mkdir(lab_.c_str(), 0755), 0);
        ASSERT_EQ(::chown(lab_.c_str(), 0, users_.Gid), 0);
        ASSERT_EQ(::chmod(lab_.c_str(), 02775), 0);
        default_ = DefaultFile(dir_.Path().string());
    }

    TNoTtyRun AsMember(const std::vector<std::string>& command) {
        return users_.Run(0, command[0], {command.begin() + 1, command.end()}, lab_);
    }

    TThrowawayUsers users_{2};
    TTempDir dir_;
    std::string zux_;
    std::string lab_;
    std::string default_;
};

// A member swaps ZENTROVA.INI for a link to a file in a directory only root
// may enter: root's save is refused, naming the link and where it points,
// and nothing is written there.
TEST_F(SharedFolderTest, MembersLinkIsNotFollowedByAnotherUsersSave) {
    const std::string secrets = dir_.File("rootonly");
    ASSERT_EQ(::mkdir(secrets.c_str(), 0700), 0);
    const std::string secret = secrets + "/secret.conf";
    WriteBytes(secret, "root's own settings\n");
    WriteBytes(lab_ + "/ZENTROVA.INI", default_);
    ASSERT_EQ(AsMember({"rm", "-f", "ZENTROVA.INI"}).ExitCode, 0);
    ASSERT_EQ(AsMember({"ln", "-s", secret, "ZENTROVA.INI"}).ExitCode, 0);

    const TNoTtyRun r = Zux({"set", "DATEINAME1=X.EXE"}, lab_);
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_TRUE(Contains(r.Err, "ZENTROVA.INI")) << r.Err;
    EXPECT_TRUE(Contains(r.Err, "(zeigt auf " + secret + ")")) << r.Err;
    EXPECT_TRUE(ReadBytes(secret) == "root's own settings\n");
    EXPECT_EQ(Names(secrets), std::set<std::string>{"secret.conf"});
}

// A member's own link is followed for that member, and the output names the
// file really written: a line on stderr, "target" in the JSON.
TEST_F(SharedFolderTest, OwnLinkIsFollowedAndTheFileWrittenNamed) {
    const std::string home = dir_.File("home");
    ASSERT_EQ(::mkdir(home.c_str(), 0755), 0);
    ASSERT_EQ(::chown(home.c_str(), users_.Uids[0], users_.Gid), 0);
    const std::string real = home + "/mine.ini";
    WriteBytes(real, default_);
    ASSERT_EQ(::chown(real.c_str(), users_.Uids[0], users_.Gid), 0);
    ASSERT_EQ(AsMember({"ln", "-s", real, "ZENTROVA.INI"}).ExitCode, 0);

    TNoTtyRun r = AsMember({zux_, "set", "--json", "Mainboard=Nein"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    const nlohmann::json out = nlohmann::json::parse(r.Out);
    EXPECT_EQ(out.value("target", ""), real);
    EXPECT_TRUE(out.value("written", false));
    r = AsMember({zux_, "set", "Mainboard=Ja"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_TRUE(Contains(r.Err, "geschrieben wurde " + real)) << r.Err;
    EXPECT_TRUE(fs::is_symlink(lab_ + "/ZENTROVA.INI"));
    // Where the path is the file, there is no "target".
    fs::remove(lab_ + "/ZENTROVA.INI");
    WriteBytes(lab_ + "/ZENTROVA.INI", default_);
    r = Zux({"set", "--json", "Mainboard=Nein"}, lab_);
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_FALSE(nlohmann::json::parse(r.Out).contains("target"));
}

// In a sticky folder a member plants files and links under the journal's
// names (today's and the one it had): the shrinking rewrite in place of
// root's hard-linked file still goes through, and the planted names stay.
TEST_F(SharedFolderTest, PlantedJournalNamesDoNotStopTheSave) {
    ASSERT_EQ(::chmod(lab_.c_str(), 01777), 0);
    const std::string path = lab_ + "/ZENTROVA.INI";
    WriteBytes(path, default_);
    ASSERT_EQ(::link(path.c_str(), (lab_ + "/kept").c_str()), 0);
    ASSERT_EQ(Zux({"set", "Mainboard=Nein"}, lab_).ExitCode, 0);  // "Nein" is longer
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    const std::string name = JournalName("ZENTROVA.INI", info.st_ino);
    ASSERT_EQ(AsMember({"ln", "-s", "/nonexistent", name}).ExitCode, 0);
    ASSERT_EQ(AsMember({"touch", ".ZENTROVA.INI.in-place"}).ExitCode, 0);
    const std::set<std::string> planted{name, ".ZENTROVA.INI.in-place"};

    const TNoTtyRun r = Zux({"set", "Mainboard=Ja"}, lab_);
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_TRUE(ReadBytes(path) == default_);
    EXPECT_TRUE(ReadBytes(lab_ + "/kept") == default_);
    std::set<std::string> names = Names(lab_);
    for (const std::string& p : planted) EXPECT_EQ(names.erase(p), 1u) << p;
    EXPECT_EQ(names, (std::set<std::string>{"ZENTROVA.INI", "ZENTROVA.BAK", "kept"}));
}

// A process of a user who may only read the folder and the file, in its
// own process group so that it ends with everything it started.
class TReaderProcess {
  public:
    TReaderProcess(uid_t uid, gid_t gid, const std::vector<std::string>& command) {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setpgid(0, 0);
            if (setgroups(0, nullptr) != 0 || setresgid(gid, gid, gid) != 0 ||
                setresuid(uid, uid, uid) != 0) {
                _exit(77);
            }
            std::vector<char*> argv;
            for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            _exit(127);
        }
        ::setpgid(pid_, pid_);
    }
    ~TReaderProcess() {
        if (pid_ > 0) {
            ::kill(-pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

  private:
    pid_t pid_ = -1;
};

// A reader's `flock -s` on the folder or on the file, for as long as it
// likes: every writer goes through at once.
TEST_F(SharedFolderTest, ReadersFlockStopsNoWriter) {
    const std::string path = lab_ + "/ZENTROVA.INI";
    WriteBytes(path, default_);
    ASSERT_EQ(::chmod(lab_.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    WriteBytes(dir_.File("from.txt"), "CPUID=Nein\n");
    const uid_t reader = users_.Uids[1];
    TReaderProcess onFolder(reader, users_.Gid, {"flock", "-s", lab_, "sleep", "600"});
    TReaderProcess onFile(reader, users_.Gid, {"flock", "-s", path, "sleep", "600"});
    // The reader has its locks once it could take them.
    for (int i = 0; i < 100 && ::system(("flock -n -x " + lab_ + " true").c_str()) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(::system(("flock -n -x " + lab_ + " true").c_str()), 0)
        << "the reader holds no flock";
    const std::vector<std::vector<std::string>> writers{
        {"set", "Mainboard=Nein"}, {"set", "--from", dir_.File("from.txt")}, {"new", "--force"}};
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer[0] + " " + writer[1]);
        const auto start = std::chrono::steady_clock::now();
        const TNoTtyRun r = Zux(writer, lab_);
        EXPECT_EQ(r.ExitCode, 0) << r.Err;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
    EXPECT_TRUE(ReadBytes(path) == default_);  // `new --force` was the last
}

// What the journal of a rewrite in place tells the user: a file mended from
// it (a line on stderr), and a journal that could not be removed after a good
// save (a warning and exit code 4; the next call removes it).
TEST(SaveJournalTellsTest, MendAndJournalLeftAreTold) {
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    const std::string before = DefaultFile(dir.Path().string());
    WriteBytes(path, before);
    ASSERT_EQ(Zux({"set", "Mainboard=Nein"}, dir.Path()).ExitCode, 0);
    const std::string longer = ReadBytes(path);
    ASSERT_EQ(::link(path.c_str(), dir.File("link").c_str()), 0);  // rewritten in place
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    const std::string journal = dir.File(JournalName("ZENTROVA.INI", info.st_ino));

    // Killed between writing the shorter bytes and cutting the tail.
    TFileSystem files;
    ASSERT_TRUE(BeginInPlaceRewrite(files, dir.Path().string() + "/", "ZENTROVA.INI", info, longer,
                                    before));
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_EQ(::pwrite(fd, before.data(), before.size(), 0), static_cast<ssize_t>(before.size()));
    ::close(fd);
    TNoTtyRun r = Zux({"set", "CPUID=Nein"}, dir.Path());
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_TRUE(Contains(r.Err,
                         "zux set: ZENTROVA.INI: Die Datei war von einem abgebrochenen "
                         "Speichern unvollständig und wurde aus " +
                             BasePart(journal) + " wiederhergestellt."))
        << r.Err;
    EXPECT_EQ(r.Out, "CPUID: Ja -> Nein\n");
    EXPECT_FALSE(fs::exists(journal));

    // The leak checker of a sanitizer build cannot work under ptrace.
    if (::system("command -v strace >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "needs strace to make the journal's removal fail";
    }
    r = RunWithoutTty(
        "/usr/bin/env",
        {"ASAN_OPTIONS=detect_leaks=0", "strace", "-qq", "-o", "/dev/null", "-P", journal, "-e",
         "inject=unlink:error=EACCES", ZUX_BINARY, "set", "-f", path, "Mainboard=Ja", "CPUID=Ja"},
        dir.Path(), 20000);
    EXPECT_EQ(r.ExitCode, 4) << r.Err;
    EXPECT_TRUE(Contains(r.Err, "Warnung: gespeichert, aber das Journal " + journal +
                                    " lässt sich nicht entfernen: Keine Berechtigung."))
        << r.Err;
    EXPECT_TRUE(ReadBytes(path) == before);
    EXPECT_TRUE(fs::exists(journal));
    r = Zux({"set", "Mainboard=Ja"}, dir.Path());
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_TRUE(ReadBytes(path) == before);
}

// A failed allocation once the save has its lock: a German message, exit
// code 1, and the file as it was.
TEST(SaveAllocationTest, FailedAllocationAfterTheLockIsAClearRefusal) {
    if (std::string(ZUX_ALLOC_FAILURE_SHIM).empty()) {
        GTEST_SKIP() << "the sanitizers' allocator cannot be replaced";
    }
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    const std::string before = DefaultFile(dir.Path().string());
    WriteBytes(path, before);
    const TNoTtyRun r = RunWithoutTty(
        "/usr/bin/env", {"LD_PRELOAD=" ZUX_ALLOC_FAILURE_SHIM, ZUX_BINARY, "set", "Mainboard=Nein"},
        dir.Path().string(), 20000);
    EXPECT_EQ(r.ExitCode, 1) << r.Err;
    EXPECT_EQ(r.Err,
              "zux set: Nicht genug Arbeitsspeicher; abgebrochen. Die Dateien sind "
              "unversehrt.\n");
    EXPECT_TRUE(ReadBytes(path) == before);
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"ZENTROVA.INI"});
}

}  // namespace
