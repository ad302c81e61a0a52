// SPDX-License-Identifier: MIT
#pragma once

#include "config/settings.h"
#include "dialogs/option_dialog.h"
#include "dialogs/option_dialogs.h"
#include "tui/core/program.h"

// The four report dialogs of one word and one boxed cluster each
// (MemoryReportDef to BenchmarkReportDef, listed in option_dialogs.h),
// opened from "Menüauswahl" with the standard opener.
