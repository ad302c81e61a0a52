#pragma once

#include <cstdint>

#include "tui/commands.h"

// The program's commands. 1, 3, 10, 11, 12 and 13 are the framework's
// (cmQuit, cmMenu, cmOK, cmCancel, cmYes, cmNo).
enum : uint16_t {
    cmAnalysisOptions = 100,
    cmFilePaths = 101,
    cmReportOptions = 102,
    cmSaveAndExit = 103,
    cmExitWithoutSaving = 104,
    cmAbout = 105,
    cmHardwareMenu = 110,
    cmMemoryMenu = 111,
    cmDriveMenu = 112,
    cmSoftwareMenu = 113,
    cmBenchmarkMenu = 114,
    cmConfigFilesMenu = 115,
    cmMiscMenu = 116,
    cmGraphicsOptions = 117,
    cmProcessorOptions = 118,
    cmInterruptOptions = 119,
    cmPortOptions = 120,
    cmOtherOptions = 121,
    cmBrowseIni = 122,
    cmEnterIniPath = 123,
    cmCreateIni = 124,
    cmRecreateIni = 125,
    cmPnpOptions = 126,
    cmPortDiagnosis = 127,
    cmToggleAll = 128,
    cmFileOpen = 800,
};
