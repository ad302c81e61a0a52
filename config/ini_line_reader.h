// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Where the reader's bytes come from: a file, or memory in tests.
class TByteSource {
  public:
    virtual ~TByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 at the end, -1 on a read error.
    virtual ssize_t Read(char* buffer, size_t size) = 0;
};

// Splits the bytes of an INI file into its lines. CR LF, CR and LF each end a
// line; Ctrl-Z ends the file. A line keeps its first 255 characters and the
// rest up to its end is skipped. Read from a stream, memory stays bounded by
// the chunk size whatever the file holds; on bytes in memory (a file read
// whole) the lines are views into them and nothing is copied.
class TIniLineReader {
  public:
    static constexpr size_t kChunkSize = 64 * 1024;

    explicit TIniLineReader(TByteSource& source);
    // The bytes must outlive the reader and the lines it hands out.
    explicit TIniLineReader(std::string_view bytes);

    // The next line without its line end, valid until the next call; false
    // at the end of the file or after a read error.
    bool Next(std::string_view& line);
    bool Failed() const { return failed_; }
    // The last line was longer than 255 characters and lost its end.
    bool LastLineCut() const { return cut_; }

  private:
    bool Fill();

    TByteSource* source_ = nullptr;  // none: all bytes are in memory
    // Left uninitialised: a small file touches only the pages it fills,
    // and the heap keeps what was touched for the rest of the run.
    std::unique_ptr<char[]> chunk_;
    const char* data_ = nullptr;  // the chunk, or the bytes in memory
    std::string long_;            // a line that goes on in the next chunk
    size_t pos_ = 0;
    size_t end_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    bool cut_ = false;
    bool afterCr_ = false;  // an LF right at the start belongs to the last CR
};
