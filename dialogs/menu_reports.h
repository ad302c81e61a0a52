#pragma once

#include "config/settings.h"
#include "dialogs/option_dialog.h"
#include "tui/core/program.h"

// The four report dialogs of one word and one boxed cluster each (toggle
// flags 4 to 7), opened from "Menüauswahl" with the standard opener.
const TOptionDialogDef& MemoryReportDef();
const TOptionDialogDef& DriveReportDef();
const TOptionDialogDef& SoftwareReportDef();
const TOptionDialogDef& BenchmarkReportDef();
