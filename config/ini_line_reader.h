// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>

// Where the reader's bytes come from: a file, or memory in tests.
class TByteSource {
  public:
    virtual ~TByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 at the end, -1 on a read error.
    virtual ssize_t Read(char* buffer, size_t size) = 0;
};

// Splits a stream into the lines of an INI file. CR LF, CR and LF each end a
// line; Ctrl-Z ends the file. A line keeps its first 255 characters and the
// rest up to its end is skipped, so memory stays bounded by the chunk size
// whatever the file holds.
class TIniLineReader {
  public:
    static constexpr size_t kChunkSize = 64 * 1024;

    explicit TIniLineReader(TByteSource& source);

    // The next line without its line end; false at the end of the file or
    // after a read error.
    bool Next(std::string& line);
    bool Failed() const { return failed_; }
    // The last line was longer than 255 characters and lost its end.
    bool LastLineCut() const { return cut_; }

  private:
    bool Fill();

    TByteSource& source_;
    // Left uninitialised: a small file touches only the pages it fills,
    // and the heap keeps what was touched for the rest of the run.
    std::unique_ptr<char[]> chunk_;
    size_t pos_ = 0;
    size_t end_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    bool cut_ = false;
    bool afterCr_ = false;  // an LF right at the start belongs to the last CR
};
