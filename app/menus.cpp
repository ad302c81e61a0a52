// SPDX-License-Identifier: MIT
#include "app/menus.h"

#include "app/commands.h"
#include "tui/core/keys.h"

std::vector<TMenuItem> ConfigMenus() {
    return {
        TMenuItem::SubMenuItem(
            "~O~ptionen",
            {
                TMenuItem::CommandItem("~A~nalyseoptionen...", cmAnalysisOptions),
                TMenuItem::CommandItem("~D~ateipfade...", cmFilePaths),
                TMenuItem::CommandItem("~R~eportoptionen...", cmReportOptions),
                TMenuItem::Line(),
                TMenuItem::CommandItem("~I~NI-Datei neu erstellen...", cmRecreateIni),
                TMenuItem::Line(),
                TMenuItem::CommandItem("Beenden ~m~it speichern", cmSaveAndExit, kbAltX, " Alt+X"),
                TMenuItem::CommandItem("Beenden ~o~hne speichern", cmExitWithoutSaving, kbAltF4,
                                       "Alt+F4"),
            }),
        TMenuItem::SubMenuItem("Ü~b~er",
                               {TMenuItem::CommandItem("Ü~b~er ZUX...", cmAbout, kbF1, "F1")}),
    };
}

std::vector<TStatusDef> ConfigStatusDefs() {
    return {TStatusDef{0,
                       0xFFFF,
                       {
                           {"~Alt-X~ Beenden mit Speichern", kbAltX, cmSaveAndExit},
                           {"~Alt-F4~ Beenden ohne Speichern", kbAltF4, cmExitWithoutSaving},
                           {"~F1~ Über ZUX", kbF1, cmAbout},
                           {"", kbF10, cmMenu},
                       }}};
}
