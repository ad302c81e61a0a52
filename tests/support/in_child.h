// SPDX-License-Identifier: MIT
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// What a child returns when it could not be set up (privileges not dropped,
// a mount refused): the test skips rather than fails.
inline constexpr int kCannotDrop = 77;

// Forks, runs `setUp` in the child (false: it exits with kCannotDrop), then
// `body`, whose result is the child's exit code; waits for it. -1 when the
// child did not exit normally. Whatever the child changes of its process
// (user, mount namespace) stays in it.
inline int RunInChild(const std::function<bool()>& setUp, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) {
        return kCannotDrop;
    }
    if (child == 0) {
        _exit(setUp() ? body() : kCannotDrop);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}
