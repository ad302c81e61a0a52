// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/option_dialog.h"
#include "dialogs/option_dialogs.h"

// "Konfigurationsdateien" (ConfigFilesReportDef): the system files and the ten
// additional files, each cluster in two columns; the toggle switches both.
