#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

// The real binary with arguments, standard input from /dev/null, output into
// pipes and no controlling terminal, as a script or a cron job runs it.
struct TCliRun {
    int ExitCode = -1;  // -1: killed by a signal or hung past the time limit
    std::string Out;
    std::string Err;
};

inline TCliRun RunZux(const std::vector<std::string>& args, const std::string& cwd,
                      int timeoutMs = 10000) {
    TCliRun r;
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        return r;
    }
    std::vector<std::string> words{ZUX_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        setsid();
        if (chdir(cwd.c_str()) != 0) {
            _exit(126);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0 || poll(fds, 2, static_cast<int>(left)) <= 0) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buf[4096];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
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
    if (open > 0) {
        kill(pid, SIGKILL);  // it hung: the test fails on the exit code
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.ExitCode = open == 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
