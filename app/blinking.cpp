// SPDX-License-Identifier: MIT
#include "app/blinking.h"

// A terminal has no blinking attribute bit to switch: the terminal backend
// always draws bit 7 as a bright background while the program runs and gives
// the terminal back as it found it on exit. This hook stays so the entry
// routine reads as the program's start and end do.
void SetBlinking(bool on) {
    (void)on;
}
