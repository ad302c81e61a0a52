// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class TReadAll {
    Done,      // read to the end
    Failed,    // a read failed; errno tells why
    TooLarge,  // more than the limit; what was read so far is kept
};

// Appends everything from fd's position to its end to `bytes`, again after
// an interrupted read. A regular file goes into one allocation of the size
// it has (and on if it grows meanwhile), so a big file is neither copied
// from piece to piece nor held twice while its buffer grows; a pipe or a
// terminal is read in pieces.
TReadAll ReadAll(int fd, std::string& bytes, size_t limit = SIZE_MAX);
