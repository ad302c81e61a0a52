// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// The most that zux reads of a file it is given whole (a --from source, the
// file that check reads): a ZENTROVA.INI is about 12 kB and the output of
// show about 5 kB, so far more is no settings file, and reading on would
// only fill the memory.
inline constexpr size_t kInputBytesMax = 16 * 1024 * 1024;
inline constexpr const char* kInputTooLarge = "größer als 16 MiB, keine Einstellungsdatei";
