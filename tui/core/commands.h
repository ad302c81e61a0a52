// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The framework's own commands. The numbers up to 14 are shared with the
// program's command table; the framework's internal broadcasts start at 60000,
// far above any number the program uses (100 to 128, 800).
enum : uint16_t {
    cmValid = 0,
    cmQuit = 1,
    cmError = 2,
    cmMenu = 3,
    cmClose = 4,
    cmZoom = 5,
    cmResize = 6,
    cmNext = 7,
    cmPrev = 8,
    cmHelp = 9,
    cmOK = 10,
    cmCancel = 11,
    cmYes = 12,
    cmNo = 13,
    cmDefault = 14,

    // Broadcasts (evBroadcast), framework-internal.
    cmReceivedFocus = 60000,
    cmReleasedFocus,
    cmCommandSetChanged,
    cmGrabDefault,
    cmReleaseDefault,
    cmRecordHistory,
    cmScrollBarChanged,
    cmScrollBarClicked,
    cmListItemSelected,
    cmFileFocused,
    cmFileDoubleClicked,
    cmSelectWindowNum,
};
