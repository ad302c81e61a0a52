#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "config/ini_writer.h"
#include "config/save_cleanup.h"
#include "save_support.h"
#include "tests/support/fake_ini_ui.h"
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
        WriteIniFileUsing(ui, s, interrupting);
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

}  // namespace
