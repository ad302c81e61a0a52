// SPDX-License-Identifier: MIT
#include "dialogs/config_files_report.h"

#include <string>

#include "dialogs/boxes.h"

const TOptionDialogDef& ConfigFilesReportDef() {
    // Built on the first call and shared by later ones. The 14 names over rows 2 to 8 make two
    // columns of seven, the ten over rows 11 to 15 two of five. The box edges take rows 1, 9, 10
    // and 16, so a taller cluster moves everything below it.
    static const TOptionDialogDef def{
        .Title = "Konfigurationsdateien",
        .Bounds = {1, 0, 43, 20},
        .Controls = Table({
            Boxed(
                CheckBoxes({3, 2, 39, 9},
                           {"AUTOEXEC.BAT", "AUTOEXEC.DOS", "AUTOEXEC.W40", "AUTOEXEC.NT",
                            "CONFIG.SYS", "CONFIG.DOS", "CONFIG.W40", "CONFIG.PTS", "CONFIG.NT",
                            "DCONFIG.SYS", "DBLSPACE.INI", "DRVSPACE.INI", "WIN.INI", "SYSTEM.INI"},
                           TWordField(&TSettings::SystemFilesReport)),
                {.Label = "S~y~stemdateien"}),
            // The first five items keep their trailing blanks: they make the
            // first column as wide as the other cluster's, so both second
            // columns line up.
            Boxed(
                CheckBoxes({3, 11, 39, 16},
                           {"Datei 1     ", "Datei 2     ", "Datei 3     ", "Datei 4     ",
                            "Datei 5     ", "Datei 6", "Datei 7", "Datei 8", "Datei 9", "Datei 10"},
                           TWordField(&TSettings::ExtraFilesReport)),
                {.Label = "~Z~usätzliche Dateien"}),
            OkButton({2, 17, 14, 19}),
            CancelButton({14, 17, 27, 19}),
            ToggleButton({27, 17, 40, 19}),
        }),
    };
    return def;
}
