// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "config/ini_format.h"
#include "config/ini_writer.h"
#include "config/save_cleanup.h"
#include "save_support.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/locked_save.h"
#include "tests/support/temp_dir.h"

namespace {

// The new content is on its way to disk when the signal comes.
class TSignalDuringFsync : public TFileSystem {
  public:
    explicit TSignalDuringFsync(int sig) : sig_(sig) {}
    int Fsync(int fd) override {
        raise(sig_);
        return TFileSystem::Fsync(fd);
    }

  private:
    int sig_;
};

bool cleanUp = true;

// As the terminal's handler does it: clean up, then die by the signal.
void OnSignal(int sig) {
    if (cleanUp) {
        RemoveInterruptedSaveFiles();
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

// Runs a save in a child that the signal ends; the directory's names after.
std::set<std::string> NamesAfterSignal(int sig, bool withCleanup, const TTempDir& dir) {
    const TSettings s = Record(dir.File("ZENTROVA.INI"));
    WriteBytes(s.IniPath, kOldContent);
    const pid_t child = fork();
    if (child == 0) {
        cleanUp = withCleanup;
        signal(sig, OnSignal);
        TSignalDuringFsync interrupting(sig);
        TFakeIniUi ui;
        SaveLockedUsing(ui, s, interrupting);
        _exit(0);  // not reached: the signal ends the save
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
    EXPECT_EQ(ReadBytes(s.IniPath), kOldContent);
    return Names(dir.Path());
}

TEST(SaveSignalTest, TemporaryFileIsRemovedWhenASignalEndsTheSave) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        TTempDir dir;
        EXPECT_EQ(NamesAfterSignal(sig, true, dir), std::set<std::string>{"ZENTROVA.INI"});
    }
    // Without the clean-up the hidden file of the new content stays.
    TTempDir dir;
    EXPECT_EQ(NamesAfterSignal(SIGTERM, false, dir).size(), 2u);
}

// The file is rewritten in place (it has a second hard link) when the
// signal comes in the middle of writing the new bytes: every signal that can
// be held back waits until the file is whole, then ends the process as
// before; SIGXFSZ is ignored during the save and ends nothing.
class TSignalDuringRewrite : public TFileSystem {
  public:
    explicit TSignalDuringRewrite(int sig) : sig_(sig) {}
    ssize_t WriteAt(int fd, const char* data, size_t size, off_t offset) override {
        raise(sig_);
        // Half now, so that a signal let through would leave a torn file.
        return TFileSystem::WriteAt(fd, data, std::max<size_t>(1, size / 2), offset);
    }

  private:
    int sig_;
};

TEST(SaveSignalTest, RewriteInPlaceHoldsBackEveryFatalSignal) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM,
                    SIGPROF, SIGXFSZ}) {
        SCOPED_TRACE(sig);
        TTempDir dir;
        const TSettings s = Record(dir.File("ZENTROVA.INI"));
        const std::string old = FormatIniFile(s) + "; eine Zeile mehr\r\n";
        WriteBytes(s.IniPath, old);
        ASSERT_EQ(link(s.IniPath.c_str(), dir.File("link").c_str()), 0);
        const pid_t child = fork();
        if (child == 0) {
            signal(sig, SIG_DFL);
            TSignalDuringRewrite interrupting(sig);
            TFakeIniUi ui;
            _exit(SaveLockedUsing(ui, s, interrupting) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (sig == SIGXFSZ) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        }
        EXPECT_EQ(ReadBytes(s.IniPath), FormatIniFile(s));
        EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.BAK")), old);
        EXPECT_EQ(Names(dir.Path()),
                  (std::set<std::string>{"ZENTROVA.INI", "ZENTROVA.BAK", "link"}));
    }
}

}  // namespace
