// SPDX-License-Identifier: MIT
#include "app/menus.h"

#include "app/commands.h"
#include "tui/core/keys.h"

// The key constant and the key's text are separate arguments and must be kept in step. " Alt+X"
// has a leading blank to be as wide as "Alt+F4".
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
    // The same keys everywhere; on a terminal wider than 80 columns the keys
    // that work in the window in front follow, so a newcomer finds them.
    const std::vector<TStatusItem> always = {
        {"~Alt-X~ Beenden mit Speichern", kbAltX, cmSaveAndExit},
        {"~Alt-F4~ Beenden ohne Speichern", kbAltF4, cmExitWithoutSaving},
        {"~F1~ Über ZUX", kbF1, cmAbout},
        {"", kbF10, cmMenu},
    };
    constexpr int kWiderThan = 80;
    const TStatusItem help{"~F2~ Hilfe", kbF2, cmOptionHelp, kWiderThan};
    const TStatusItem find{"~F3~ Suchen", kbF3, cmFindOption, kWiderThan};
    const TStatusItem changes{"~F4~ Änderungen", kbF4, cmShowChanges, kWiderThan};
    const TStatusItem save{"~Strg+S~ Speichern", GetCtrlCode(U'S'), cmSave, kWiderThan};
    const auto with = [&](std::initializer_list<TStatusItem> more) {
        std::vector<TStatusItem> items = always;
        items.insert(items.end(), more);
        return items;
    };
    return {
        TStatusDef{hcOptionDialog, hcOptionDialog, with({help, find, changes})},
        TStatusDef{hcRunStateDialog, hcRunStateDialog, with({find, changes})},
        // A message, the search, a list to read: the keys of the desktop
        // behind it wait until it is closed.
        TStatusDef{hcPlainWindow, hcPlainWindow, always},
        TStatusDef{0, 0xFFFF, with({find, changes, save})},
    };
}
