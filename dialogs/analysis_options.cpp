#include "dialogs/analysis_options.h"

#include "dialogs/box_chars.h"

const TOptionDialogDef& GraphicsOptionsDef() {
    static const TOptionDialogDef def{
        10,
        "Grafikoptionen",
        {1, 0, 48, 14},
        Table({
            CheckBoxes({3, 2, 44, 6},
                       {"Grafikkartenerkennung", "Grafikchipsatzerkennung",
                        "Monitor über VESA-DDC ermitteln", "Warnungsfenster anzeigen"},
                       WordField(&TSettings::GraphicsOpts)),
            RadioButtons(
                {3, 7, 44, 10},
                {"VGA-Modi", "VGA-Modi und die ersten 4 VESA-Modi", "VGA-Modi und alle VESA-Modi"},
                WordField(&TSettings::ScreenModeLimit)),
            FrameLine({2, 1, 45, 2}, kBoxTopLeft, 41, kBoxTopRight),
            FrameLine({2, 6, 45, 7}, kBoxTeeLeft, 41, kBoxTeeRight),
            FrameLine({2, 10, 45, 11}, kBoxBottomLeft, 41, kBoxBottomRight),
            Borders(2, 5, 2, 44),
            Borders(7, 9, 2, 44),
            OkButton({2, 11, 15, 13}),
            CancelButton({17, 11, 30, 13}),
            ToggleButton({32, 11, 45, 13}),
        }),
        // The screen-mode radio buttons are not switched.
        {WordField(&TSettings::GraphicsOpts)},
        {},
    };
    return def;
}

const TOptionDialogDef& ProcessorOptionsDef() {
    static const TOptionDialogDef def{
        11,
        "Prozessoroptionen",
        {1, 0, 47, 10},
        Table({
            CheckBoxes({3, 2, 43, 6},
                       {"CPU-Fehleranalyse", "CPU-Takt per TSC ermitteln",
                        "TSC-Sicherheitsprüfung durchführen", "Cyrix-Bit für CPUID setzen"},
                       WordField(&TSettings::ProcessorOpts)),
            FrameLine({2, 1, 44, 2}, kBoxTopLeft, 40, kBoxTopRight),
            FrameLine({2, 6, 44, 7}, kBoxBottomLeft, 40, kBoxBottomRight),
            Borders(2, 5, 2, 43),
            OkButton({2, 7, 15, 9}),
            CancelButton({16, 7, 29, 9}),
            ToggleButton({30, 7, 43, 9}),
        }),
        {WordField(&TSettings::ProcessorOpts)},
        {},
    };
    return def;
}

const TOptionDialogDef& InterruptOptionsDef() {
    static const TOptionDialogDef def{
        12,
        "Interruptoptionen",
        {1, 0, 39, 9},
        Table({
            CheckBoxes(
                {3, 2, 35, 5},
                {"IRQ-Infos über PCI", "IRQ-Infos über Plug&Play", "IRQ-Infos über Maustreiber"},
                WordField(&TSettings::InterruptOpts)),
            FrameLine({2, 1, 36, 2}, kBoxTopLeft, 32, kBoxTopRight),
            FrameLine({2, 5, 36, 6}, kBoxBottomLeft, 32, kBoxBottomRight),
            Borders(2, 4, 2, 35),
            OkButton({1, 6, 12, 8}),
            CancelButton({12, 6, 23, 8}),
            ToggleButton({23, 6, 36, 8}),
        }),
        {WordField(&TSettings::InterruptOpts)},
        {},
    };
    return def;
}

const TOptionDialogDef& PortOptionsDef() {
    static const TOptionDialogDef def{
        13,
        "I/O-Portoptionen",
        {1, 0, 41, 10},
        Table({
            CheckBoxes({3, 2, 37, 6},
                       {"Port-Standardbereich scannen", "Port-Systembereich scannen",
                        "I/O-Ports über PCI", "I/O-Ports über Plug&Play"},
                       WordField(&TSettings::PortOpts)),
            FrameLine({2, 1, 38, 2}, kBoxTopLeft, 34, kBoxTopRight),
            FrameLine({2, 6, 38, 7}, kBoxBottomLeft, 34, kBoxBottomRight),
            Borders(2, 5, 2, 37),
            OkButton({1, 7, 12, 9}),
            CancelButton({13, 7, 24, 9}),
            ToggleButton({25, 7, 38, 9}),
        }),
        {WordField(&TSettings::PortOpts)},
        {},
    };
    return def;
}

const TOptionDialogDef& OtherOptionsDef() {
    static const TOptionDialogDef def{
        14,
        "Sonstige Optionen",
        {1, 0, 52, 20},
        Table({
            CheckBoxes(
                {3, 2, 48, 16},
                {"Hardwarecache", "PCI-Analyse", "PCI-Register im Report", "DMI-Zugriff erlauben",
                 "DMI-Angaben im Programm verwenden", "DMI-Dump im Report", "Maustreiber-Analyse",
                 "UART-Erkennung", "Speichermanager", "Gravis Ultrasound erkennen",
                 "Test auf Festplattencache", "SmartDrive während Benchmark abschalten",
                 "Prüfung auf Standard-Seriennummern", "Auf Teststecker hinweisen"},
                WordField(&TSettings::OtherOpts)),
            FrameLine({2, 1, 49, 2}, kBoxTopLeft, 45, kBoxTopRight),
            FrameLine({2, 16, 49, 17}, kBoxBottomLeft, 45, kBoxBottomRight),
            Borders(2, 15, 2, 48),
            OkButton({2, 17, 15, 19}),
            CancelButton({19, 17, 32, 19}),
            ToggleButton({36, 17, 49, 19}),
        }),
        {WordField(&TSettings::OtherOpts)},
        {},
    };
    return def;
}
