// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/option_dialog.h"
#include "dialogs/option_dialogs.h"

// The five analysis option dialogs (GraphicsOptionsDef to OtherOptionsDef,
// listed in option_dialogs.h), opened from "Analyseauswahl" with the
// standard opener.
