#pragma once

#include <string_view>

// Writes all of bytes to fd, again after an interrupted or partial write;
// gives up on any other error (the terminal has gone). Async-signal-safe, so
// the restore on a fatal signal uses it as well.
void WriteAll(int fd, std::string_view bytes);
