// SPDX-License-Identifier: MIT
#pragma once

#include "config/ini_io.h"
#include "os/file_system.h"

// WriteIniFileLocked with the file operations given, so that tests can make
// any of them fail.
TSaveResult WriteIniFileUsing(const TSaveLock& lock, TIniUserInterface& ui, const TSettings& s,
                              TFileSystem& fs, const TFileSnapshot* expected = nullptr);
