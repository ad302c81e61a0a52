// SPDX-License-Identifier: MIT
#pragma once

// Whether attribute bit 7 makes text blink (on) or selects a bright
// background (off). The program runs with bright backgrounds.
void SetBlinking(bool on);
