// SPDX-License-Identifier: MIT
#pragma once

#include <grp.h>
#include <unistd.h>

#include <functional>

#include "tests/support/in_child.h"

// Root ignores permission bits, so a check of them runs in a child that has
// given up its privileges. Returns the child's exit code, or kCannotDrop.
inline constexpr int kNobody = 65534;

inline int RunAsNobody(const std::function<int()>& body) {
    if (geteuid() != 0) {
        return body();  // the bits are real already
    }
    return RunInChild(
        [] {
            return setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
                   setresuid(kNobody, kNobody, kNobody) == 0;
        },
        body);
}
