// SPDX-License-Identifier: MIT
#pragma once

#include "config/ini_io.h"
#include "os/file_system.h"

// WriteIniFile with the file operations given, so that tests can make any of
// them fail.
TSaveResult WriteIniFileUsing(TIniUserInterface& ui, const TSettings& s, TFileSystem& fs,
                              const TSaveLock* lock = nullptr,
                              const TFileSnapshot* expected = nullptr);
