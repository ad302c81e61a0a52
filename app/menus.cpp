#include "app/menus.h"

#include "app/commands.h"
#include "tui/core/keys.h"

std::vector<TMenuItem> ConfigMenus() {
    return {
        TMenuItem::SubMenu(
            "~O~ptionen",
            {
                TMenuItem::Command("~A~nalyseoptionen...", cmAnalysisOptions),
                TMenuItem::Command("~D~ateipfade...", cmFilePaths),
                TMenuItem::Command("~R~eportoptionen...", cmReportOptions),
                TMenuItem::Line(),
                TMenuItem::Command("~I~NI-Datei neu erstellen...", cmRecreateIni),
                TMenuItem::Line(),
                TMenuItem::Command("Beenden ~m~it speichern", cmSaveAndExit, kbAltX, " Alt+X"),
                TMenuItem::Command("Beenden ~o~hne speichern", cmExitWithoutSaving, kbAltF4,
                                   "Alt+F4"),
            }),
        TMenuItem::SubMenu("Ü~b~er", {TMenuItem::Command("Ü~b~er ZUX...", cmAbout, kbF1, "F1")}),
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
