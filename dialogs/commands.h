// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "tui/core/commands.h"

// The commands the option dialogs send among themselves: the buttons of the
// selection dialogs and of the hardware dialog open the dialogs below them,
// and every option dialog has its all-on / all-off button. The search (F3 and
// "/"), the list of changes (F4) and the help (F2) are the status line's keys
// and work on the desktop and in every dialog that shows options.
enum : uint16_t {
    cmFindOption = 107,
    cmShowChanges = 108,
    cmOptionHelp = 109,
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
    cmPnpOptions = 126,
    cmPortDiagnosis = 127,
    cmToggleAll = 128,
    // Put the focus on the control of an option (infoPtr: its TOptionEntry)
    // in the dialog that holds it; the search sends it after the openers.
    cmFocusOption = 129,
};

// The help contexts of the dialogs that show options: the status line names
// the keys that work there.
enum : uint16_t {
    hcRunStateDialog = 1,  // a dialog on the run state: F3 and F4
    hcOptionDialog = 2,    // an option dialog: F2 as well
};
