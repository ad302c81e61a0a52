// SPDX-License-Identifier: MIT
// Several writers of one file at once, through the real binary: every
// `zux set` holds the writers' lock from its read to its write, so none
// undoes another's change, whoever runs it, and one that cannot get the lock
// says so.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/cli/cli_run.h"
#include "tests/cli/ini_bytes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/throwaway_users.h"

namespace {

// 200 pairs of `zux set` on two different keys of one file, each pair
// started at the same moment: after each pair both changes are in the file.
TEST(ConcurrentSet, TwoHundredPairsLoseNoUpdate) {
    TTempDir dir;
    WriteBytes(dir.File("ZENTROVA.INI"), DefaultBytes());
    constexpr int kPairs = 200;
    int lost = 0;
    int failed = 0;
    for (int i = 0; i < kPairs; ++i) {
        const std::string value = i % 2 == 0 ? "Nein" : "Ja";
        TCliRun first, second;
        std::thread a([&] { first = RunZux({"set", "Mainboard=" + value}, dir.Path()); });
        std::thread b([&] { second = RunZux({"set", "CPUID=" + value}, dir.Path()); });
        a.join();
        b.join();
        failed += (first.ExitCode != 0) + (second.ExitCode != 0);
        const TCliRun got = RunZux({"get", "Mainboard", "CPUID"}, dir.Path());
        const std::string both = value + "\n" + value + "\n";
        if (got.Out != both) {
            ++lost;
            ADD_FAILURE() << "pair " << i << ": " << got.Out << first.Err << second.Err;
        }
    }
    std::printf("concurrent zux set: %d pairs, %d lost updates, %d failed calls\n", kPairs, lost,
                failed);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(failed, 0);
}

// The same with one writer of each pair a user who may write the file and
// the folder but not list it, the other root, who may: both take the one
// lock there is.
TEST(ConcurrentSet, WritersWithDifferentRightsLoseNoUpdate) {
    TThrowawayUsers users(1);
    if (!users.Ok()) {
        GTEST_SKIP() << "needs root to make a user (useradd)";
    }
    TTempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0711), 0);
    if (!TThrowawayUsers::Reachable(dir.Path())) {
        GTEST_SKIP() << "the temporary directory is out of other users' reach";
    }
    const std::string zux = TThrowawayUsers::RunnableCopy(ZUX_BINARY, dir.Path());
    const std::string folder = dir.File("wx");
    ASSERT_EQ(::mkdir(folder.c_str(), 0733), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0733), 0);
    const std::string path = folder + "/ZENTROVA.INI";
    WriteBytes(path, DefaultBytes());
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    constexpr int kPairs = 100;
    int lost = 0;
    int failed = 0;
    for (int i = 0; i < kPairs; ++i) {
        const std::string value = i % 2 == 0 ? "Nein" : "Ja";
        TCliRun first, second;
        std::thread a([&] { first = RunZux({"set", "Mainboard=" + value}, folder); });
        std::thread b([&] { second = users.Run(0, zux, {"set", "CPUID=" + value}, folder); });
        a.join();
        b.join();
        failed += (first.ExitCode != 0) + (second.ExitCode != 0);
        const TCliRun got = RunZux({"get", "Mainboard", "CPUID"}, folder);
        if (got.Out != value + "\n" + value + "\n") {
            ++lost;
            ADD_FAILURE() << "pair " << i << ": " << got.Out << first.Err << second.Err;
        }
    }
    std::printf("concurrent zux set by two users: %d pairs, %d lost updates, %d failed calls\n",
                kPairs, lost, failed);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(failed, 0);
}

// A writer that holds the lock longer than the wait: `set` gives up with
// exit code 1 and the reason, and the file is untouched.
TEST(ConcurrentSet, HeldLockEndsTheWaitWithAClearMessage) {
    TTempDir dir;
    WriteBytes(dir.File("ZENTROVA.INI"), DefaultBytes());
    const int fd = ::open(dir.File("ZENTROVA.INI").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &whole), 0);
    const TCliRun r = RunZux({"set", "Mainboard=Nein"}, dir.Path(), 20000);
    ::close(fd);
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find("zux set: ZENTROVA.INI: Ein anderes Programm speichert gerade"),
              std::string::npos)
        << r.Err;
    EXPECT_NE(r.Err.find(dir.File("ZENTROVA.INI")), std::string::npos) << r.Err;
    EXPECT_EQ(ReadBytes(dir.File("ZENTROVA.INI")), DefaultBytes());
    // Once it is free, the same call goes through.
    EXPECT_EQ(RunZux({"set", "Mainboard=Nein"}, dir.Path()).ExitCode, 0);
}

}  // namespace
