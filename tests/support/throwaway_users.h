// SPDX-License-Identifier: MIT
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/run_without_tty.h"

// A group and users in it made for one test with useradd and removed again
// with the object, also when the test fails. The names hold the process id
// and a counter, so that tests running side by side never pick the same.
// Only root can make them: Ok() is false elsewhere, and the test skips.
class TThrowawayUsers {
  public:
    explicit TThrowawayUsers(int count) {
        if (geteuid() != 0) {
            return;
        }
        static std::atomic<int> made{0};
        const std::string stem = "zxt" + std::to_string(getpid()) + "n" + std::to_string(made++);
        Group = stem + "g";
        if (!Tool("groupadd " + Group)) {
            Group.clear();
            return;
        }
        for (int i = 0; i < count; ++i) {
            const std::string name = stem + "u" + std::to_string(i);
            if (!Tool("useradd -M -N -g " + Group + " -d /nonexistent -s /usr/sbin/nologin " +
                      name)) {
                return;
            }
            Names.push_back(name);
            const passwd* entry = ::getpwnam(name.c_str());
            Uids.push_back(entry != nullptr ? entry->pw_uid : 0);
        }
        const group* entry = ::getgrnam(Group.c_str());
        Gid = entry != nullptr ? entry->gr_gid : 0;
        ok_ = Gid != 0;
        for (uid_t uid : Uids) ok_ = ok_ && uid != 0;
    }
    TThrowawayUsers(const TThrowawayUsers&) = delete;
    TThrowawayUsers& operator=(const TThrowawayUsers&) = delete;
    ~TThrowawayUsers() {
        for (const std::string& name : Names) Tool("userdel " + name);
        if (!Group.empty()) {
            Tool("groupdel " + Group);
        }
    }

    bool Ok() const { return ok_; }

    // Whether another user may pass through every directory down to `dir`
    // (a TMPDIR in root's home may not be).
    static bool Reachable(const std::filesystem::path& dir) {
        for (std::filesystem::path p = dir; !p.empty() && p != p.root_path(); p = p.parent_path()) {
            struct stat info {};
            if (::stat(p.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) {
                return false;
            }
        }
        return true;
    }

    // A copy of the program in `dir` that the users may run, wherever the
    // build tree lives.
    static std::string RunnableCopy(const std::string& program, const std::filesystem::path& dir) {
        const std::filesystem::path copy = dir / std::filesystem::path(program).filename();
        std::filesystem::copy_file(program, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::permissions(copy, std::filesystem::perms(0755));
        return copy.string();
    }

    // The program run as user `index` through runuser, without a terminal.
    TNoTtyRun Run(size_t index, const std::string& program, const std::vector<std::string>& args,
                  const std::string& cwd, int timeoutMs = 10000) const {
        std::vector<std::string> words{"-u", Names[index], "--", program};
        words.insert(words.end(), args.begin(), args.end());
        return RunWithoutTty("/usr/sbin/runuser", words, cwd, timeoutMs);
    }

    std::string Group;
    gid_t Gid = 0;
    std::vector<std::string> Names;
    std::vector<uid_t> Uids;

  private:
    // The shadow tools lock /etc/passwd and /etc/group; another test's call
    // may hold them for a moment.
    static bool Tool(const std::string& command) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const int status = std::system((command + " >/dev/null 2>&1").c_str());
            if (status == 0) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::fprintf(stderr, "throw-away users: failed: %s\n", command.c_str());
        return false;
    }

    bool ok_ = false;
};
