// SPDX-License-Identifier: MIT
// The one loop that reads a whole file, for the reader, the snapshot a save
// compares with, the check and the command line's inputs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "os/read_all.h"

namespace {

namespace fs = std::filesystem;

// Runs the reading loop against real descriptors: regular files, a pipe fed by a second thread,
// and a directory, which opens but cannot be read. Each test works in a fresh temporary directory
// and compares what ReadAll put in the string with bytes made by Pattern. The tests open and close
// the descriptors themselves.
class ReadAllTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zux-read-all-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The same name every time, so a second call truncates the first file. The stream is a
    // temporary: it is flushed and closed before the path is returned.
    std::string File(const std::string& bytes) {
        const std::string path = (dir_ / "f").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path dir_;
};

// Bytes no piece size divides, so that the end of every piece shows.
std::string Pattern(size_t n) {
    std::string s(n, '\0');
    // Byte 65536 is 'a' + 9, not 'a' again, so a piece lost or read twice shows as a break in the
    // letters.
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 23);
    return s;
}

TEST_F(ReadAllTest, RegularFileFromWhereItStandsAppendedToWhatIsThere) {
    for (size_t size : {size_t{0}, size_t{1}, size_t{65536}, size_t{200001}}) {
        SCOPED_TRACE(size);
        const std::string bytes = Pattern(size);
        const int fd = ::open(File(bytes).c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        std::string got = "kept";
        EXPECT_EQ(ReadAll(fd, got), TReadAll::Done);
        EXPECT_EQ(got, "kept" + bytes);
        // substr(1) would throw on the empty string.
        if (size > 1) {
            ASSERT_EQ(::lseek(fd, 1, SEEK_SET), 1);
            got.clear();
            EXPECT_EQ(ReadAll(fd, got), TReadAll::Done);
            EXPECT_EQ(got, bytes.substr(1));
        }
        ::close(fd);
    }
}

TEST_F(ReadAllTest, PipeReadToItsEnd) {
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const std::string bytes = Pattern(300000);  // more than a pipe holds at once
    // A thread of its own, since write blocks once the pipe is full and nobody reads.
    std::thread writer([&] {
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t n =
                ::write(p[1], bytes.data() + done, std::min<size_t>(7000, bytes.size() - done));
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        ::close(p[1]);
    });
    std::string got;
    // Ends only when the writer closes p[1]: a pipe reports its end once no write end is open.
    EXPECT_EQ(ReadAll(p[0], got), TReadAll::Done);
    writer.join();
    ::close(p[0]);
    EXPECT_EQ(got, bytes);
}

TEST_F(ReadAllTest, MoreThanTheLimitIsTooLargeAndAnErrorFails) {
    const std::string bytes = Pattern(100);
    const std::string path = File(bytes);
    for (size_t limit : {size_t{99}, size_t{100}}) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        std::string got;
        // Of 100 bytes, limit 99 keeps the first 99 and reports TooLarge; limit 100 fits exactly.
        EXPECT_EQ(ReadAll(fd, got, limit), limit < 100 ? TReadAll::TooLarge : TReadAll::Done);
        EXPECT_EQ(got, bytes.substr(0, limit));
        ::close(fd);
    }
    const int dir = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    std::string got;
    EXPECT_EQ(ReadAll(dir, got), TReadAll::Failed);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_EQ(got, "");
    ::close(dir);
}

}  // namespace
