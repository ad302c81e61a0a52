// SPDX-License-Identifier: MIT
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

// Runs a program with arguments, standard input from /dev/null and its
// output into pipes: no terminal anywhere, as a script, cron or a CI job runs
// it.
struct TNoTtyRun {
    int ExitCode = -1;  // -1: killed or did not end within the time limit
    std::string Out;
    std::string Err;
};

inline TNoTtyRun RunWithoutTty(const std::string& program, const std::vector<std::string>& args,
                               const std::string& cwd, int timeoutMs = 5000) {
    TNoTtyRun r;
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        return r;
    }
    // execv takes mutable char pointers, so argv points into these copies; words must not change
    // once argv is filled.
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        // No controlling terminal either.
        setsid();
        // Setup failures reach the caller as ordinary exit codes: 126 for the directory, 127 for a
        // program that cannot be executed.
        if (chdir(cwd.c_str()) != 0) {
            _exit(126);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent held a write end open, read would never report the end of the output and
    // the loop would run until the deadline.
    close(out[1]);
    close(err[1]);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0 || poll(fds, 2, static_cast<int>(left)) <= 0) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A closed pipe has fd -1, which poll skips. A hang-up also sets revents, and the read
            // below then returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buf[4096];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                (i == 0 ? r.Out : r.Err).append(buf, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (pollfd& p : fds) {
        if (p.fd >= 0) {
            close(p.fd);
        }
    }
    int status = 0;
    // Closed pipes do not prove that the child has ended, so the wait for its exit uses what
    // remains of the same deadline.
    if (waitpid(pid, &status, WNOHANG) == 0) {
        // A program that waits for a terminal that never comes fails here.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        // Polls in steps of 10 ms: with 50 ms left, it sleeps at most five times.
        for (; left > 0 && waitpid(pid, &status, WNOHANG) == 0; left -= 10) {
            usleep(10000);
        }
        // If the loop already collected the child, this returns -1, not 0, and status keeps the
        // value from that earlier call.
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            // Collects the killed child so that no zombie stays; ExitCode remains -1, while the
            // output read so far is returned.
            waitpid(pid, &status, 0);
            return r;
        }
    }
    r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
