#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Root ignores permission bits, so a check of them runs in a child that has
// given up its privileges. Returns the child's exit code, or kCannotDrop.
inline constexpr int kNobody = 65534;
inline constexpr int kCannotDrop = 77;

inline int RunAsNobody(const std::function<int()>& body) {
    if (geteuid() != 0) {
        return body();  // the bits are real already
    }
    const pid_t child = fork();
    if (child < 0) {
        return kCannotDrop;
    }
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
            setresuid(kNobody, kNobody, kNobody) != 0) {
            _exit(kCannotDrop);
        }
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}
