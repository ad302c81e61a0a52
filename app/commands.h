// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "dialogs/commands.h"
#include "tui/core/commands.h"

// The program's commands. 1, 3, 10, 11, 12 and 13 are the framework's
// (cmQuit, cmMenu, cmOK, cmCancel, cmYes, cmNo); 110 to 121 and 126 to 128
// belong to the option dialogs.
enum : uint16_t {
    cmAnalysisOptions = 100,
    cmFilePaths = 101,
    cmReportOptions = 102,
    cmSaveAndExit = 103,
    cmExitWithoutSaving = 104,
    cmAbout = 105,
    // Keys without a menu item or status text: Ctrl+S, F3 and "/", F4.
    cmSave = 106,
    cmFindOption = 107,
    cmShowChanges = 108,
    cmBrowseIni = 122,
    cmEnterIniPath = 123,
    cmCreateIni = 124,
    cmRecreateIni = 125,
    cmFileOpen = 800,
};
