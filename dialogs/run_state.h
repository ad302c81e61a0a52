#pragma once

#include "config/settings.h"
#include "dialogs/toggle_flags.h"

// What the option dialogs edit during one run of the program: the INI file's
// record and the toggle flags, which live only as long as the run. The
// application owns one and hands it to every dialog it opens.
struct TRunState {
    TSettings Record;
    TToggleFlags Toggles{};
};
