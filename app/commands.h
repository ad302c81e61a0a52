// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "dialogs/commands.h"
#include "tui/core/commands.h"

// The program's commands. 1, 3, 10, 11, 12 and 13 are the framework's
// (cmQuit, cmMenu, cmOK, cmCancel, cmYes, cmNo); 107 to 121 and 126 to 129
// belong to the option dialogs.
enum : uint16_t {
    cmAnalysisOptions = 100,
    cmFilePaths = 101,
    cmReportOptions = 102,
    cmSaveAndExit = 103,
    cmExitWithoutSaving = 104,
    cmAbout = 105,
    // Ctrl+S, a key without a menu item.
    cmSave = 106,
    cmBrowseIni = 122,
    cmEnterIniPath = 123,
    cmCreateIni = 124,
    cmRecreateIni = 125,
    cmFileOpen = 800,
};
