// SPDX-License-Identifier: MIT
// The one loop that writes a whole buffer, for the save and the terminal:
// short writes and interruptions go on, an error or a write that takes
// nothing stops it with errno set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "os/write_all.h"

namespace {

struct TWriteCase {
    const char* Name;
    std::vector<ssize_t> Results;  // what each call returns; -2: EINTR, -1: EIO
    bool Ok;
    int Errno;            // when not Ok
    std::string Written;  // what reached the "file"
};

TEST(WriteAllTest, ShortWritesAndInterruptionsGoOnErrorsStop) {
    const std::string bytes = "abcdefgh";
    const TWriteCase cases[] = {
        {"at once", {8}, true, 0, "abcdefgh"},
        {"in pieces at their offsets", {3, 1, 4}, true, 0, "abcdefgh"},
        {"interrupted", {-2, 5, -2, 3}, true, 0, "abcdefgh"},
        {"error", {2, -1}, false, EIO, "ab"},
        {"nothing taken", {4, 0}, false, ENOSPC, "abcd"},
    };
    for (const TWriteCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string file;
        size_t call = 0;
        const bool ok = WriteAllWith(bytes, [&](const char* data, size_t size, size_t done) {
            EXPECT_EQ(done, file.size());
            EXPECT_LT(call, c.Results.size());
            const ssize_t r = call < c.Results.size() ? c.Results[call++] : -1;
            if (r < 0) {
                errno = r == -2 ? EINTR : EIO;
                return ssize_t{-1};
            }
            file.append(data, std::min(size, static_cast<size_t>(r)));
            return r;
        });
        EXPECT_EQ(ok, c.Ok);
        if (!c.Ok) {
            EXPECT_EQ(errno, c.Errno);
        }
        EXPECT_EQ(file, c.Written);
    }
}

}  // namespace
