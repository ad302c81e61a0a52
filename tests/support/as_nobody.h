// SPDX-License-Identifier: MIT
#pragma once

#include <grp.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "tests/support/in_child.h"
#include "tests/support/throwaway_users.h"

// Root ignores permission bits, so a check of them runs in a child that has
// given up its privileges. Returns the child's exit code, or kCannotDrop,
// also where nobody cannot reach the tests' scratch folders (a TMPDIR of
// mode 0700, as pam_tmpdir makes).
inline constexpr int kNobody = 65534;

inline int RunAsNobody(const std::function<int()>& body) {
    if (geteuid() != 0) {
        return body();  // the bits are real already
    }
    if (!TThrowawayUsers::Reachable(std::filesystem::temp_directory_path())) {
        return kCannotDrop;
    }
    return RunInChild(
        [] {
            return setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
                   setresuid(kNobody, kNobody, kNobody) == 0;
        },
        body);
}
