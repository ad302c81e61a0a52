#include "dialogs/config_files_report.h"

#include <string>

#include "dialogs/box_chars.h"

const TOptionDialogDef& ConfigFilesReportDef() {
    static const TOptionDialogDef def{
        8,
        "Konfigurationsdateien",
        {1, 0, 43, 20},
        Table({
            CheckBoxes({3, 2, 39, 9},
                       {"AUTOEXEC.BAT", "AUTOEXEC.DOS", "AUTOEXEC.W40", "AUTOEXEC.NT", "CONFIG.SYS",
                        "CONFIG.DOS", "CONFIG.W40", "CONFIG.PTS", "CONFIG.NT", "DCONFIG.SYS",
                        "DBLSPACE.INI", "DRVSPACE.INI", "WIN.INI", "SYSTEM.INI"},
                       WordField(&TSettings::SystemFilesReport)),
            Label({4, 1, 18, 2}, "S~y~stemdateien"),
            FrameText({2, 1, 4, 2}, std::string(kBoxCorner)),
            FrameLine({19, 1, 40, 2}, "", 20, kBoxTopRight),
            FrameLine({2, 9, 40, 10}, kBoxBottomLeft, 36, kBoxBottomRight),
            Borders(2, 8, 2, 39),
            // The first five items keep their trailing blanks: they make the
            // first column as wide as the other cluster's, so both second
            // columns line up.
            CheckBoxes({3, 11, 39, 16},
                       {"Datei 1     ", "Datei 2     ", "Datei 3     ", "Datei 4     ",
                        "Datei 5     ", "Datei 6", "Datei 7", "Datei 8", "Datei 9", "Datei 10"},
                       WordField(&TSettings::ExtraFilesReport)),
            Label({4, 10, 24, 11}, "~Z~usätzliche Dateien"),
            FrameText({2, 10, 4, 11}, std::string(kBoxCorner)),
            FrameLine({25, 10, 40, 11}, "", 14, kBoxTopRight),
            FrameLine({2, 16, 40, 17}, kBoxBottomLeft, 36, kBoxBottomRight),
            Borders(11, 15, 2, 39),
            OkButton({2, 17, 14, 19}),
            CancelButton({14, 17, 27, 19}),
            ToggleButton({27, 17, 40, 19}),
        }),
        {WordField(&TSettings::SystemFilesReport), WordField(&TSettings::ExtraFilesReport)},
        {},
    };
    return def;
}
