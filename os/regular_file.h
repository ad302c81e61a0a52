// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Opens a regular file for reading, or fails (-1, errno set) for anything
// else: directories (EISDIR), FIFOs, devices and sockets (ENXIO) are looked
// at but never opened, so the call never blocks and a device is never
// touched. An empty path or one with a NUL byte names no file (ENOENT).
int OpenRegularFile(const std::string& path);

// A regular file that OpenRegularFile opens.
bool IsReadableFile(const std::string& path);
