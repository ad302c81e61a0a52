#pragma once

#include "dialogs/option_dialog.h"

// "Konfigurationsdateien" (toggle flag 8): the system files and the ten
// additional files, each cluster in two columns; the toggle switches both.
const TOptionDialogDef& ConfigFilesReportDef();
