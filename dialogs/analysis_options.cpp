// SPDX-License-Identifier: MIT
#include "dialogs/analysis_options.h"

#include "dialogs/boxes.h"

// Builds the table definitions of five option dialogs, each tying its check boxes to one word of
// TSettings through a member pointer. A definition is a function-local static: the first call lays
// it out and later calls return the same object, so callers may keep the reference. Control
// positions are written out by hand as left, top, right, bottom, with right and bottom exclusive,
// while the frames are worked out from the cells they surround.
const TOptionDialogDef& GraphicsOptionsDef() {
    // One box in two parts: the check boxes above, the screen modes below.
    static const TBoxPieces checks = Box({.Inside = {3, 2, 44, 6}});
    // The part above ends at row 6 and this part's top edge falls on 7 - 1 = 6, so both share one
    // row. That is why checks.Bottom is not placed in the table: it would cover the same cells as
    // this jointed edge.
    static const TBoxPieces modes = Box({.Inside = {3, 7, 44, 10}, .Top = TEdge::Joint});
    static const TOptionDialogDef def{
        .Title = "Grafikoptionen",
        .Bounds = {1, 0, 48, 14},
        .Controls = Table({
            CheckBoxes({3, 2, 44, 6},
                       {"Grafikkartenerkennung", "Grafikchipsatzerkennung",
                        "Monitor über VESA-DDC ermitteln", "Warnungsfenster anzeigen"},
                       TWordField(&TSettings::GraphicsOpts)),
            // Not switched by the toggle: it keeps the mode the user chose.
            RadioButtons(
                {3, 7, 44, 10},
                {"VGA-Modi", "VGA-Modi und die ersten 4 VESA-Modi", "VGA-Modi und alle VESA-Modi"},
                TWordField(&TSettings::ScreenModeLimit)),
            checks.Top,
            modes.Top,
            modes.Bottom,
            checks.Sides,
            modes.Sides,
            OkButton({2, 11, 15, 13}),
            CancelButton({17, 11, 30, 13}),
            ToggleButton({32, 11, 45, 13}),
        }),
    };
    return def;
}

const TOptionDialogDef& ProcessorOptionsDef() {
    // Four labels fill rows 2 to 5, so Boxed puts the bottom edge on row 6 and the buttons can
    // start on row 7.
    static const TOptionDialogDef def{
        .Title = "Prozessoroptionen",
        .Bounds = {1, 0, 47, 10},
        .Controls = Table({
            Boxed(CheckBoxes({3, 2, 43, 6},
                             {"CPU-Fehleranalyse", "CPU-Takt per TSC ermitteln",
                              "TSC-Sicherheitsprüfung durchführen", "Cyrix-Bit für CPUID setzen"},
                             TWordField(&TSettings::ProcessorOpts))),
            OkButton({2, 7, 15, 9}),
            CancelButton({16, 7, 29, 9}),
            ToggleButton({30, 7, 43, 9}),
        }),
    };
    return def;
}

const TOptionDialogDef& InterruptOptionsDef() {
    // With three labels the frame closes on row 5. The button bounds touch at columns 12 and 23
    // without overlapping, as the right bound is exclusive.
    static const TOptionDialogDef def{
        .Title = "Interruptoptionen",
        .Bounds = {1, 0, 39, 9},
        .Controls = Table({
            Boxed(CheckBoxes(
                {3, 2, 35, 5},
                {"IRQ-Infos über PCI", "IRQ-Infos über Plug&Play", "IRQ-Infos über Maustreiber"},
                TWordField(&TSettings::InterruptOpts))),
            OkButton({1, 6, 12, 8}),
            CancelButton({12, 6, 23, 8}),
            ToggleButton({23, 6, 36, 8}),
        }),
    };
    return def;
}

const TOptionDialogDef& PortOptionsDef() {
    static const TOptionDialogDef def{
        .Title = "I/O-Portoptionen",
        .Bounds = {1, 0, 41, 10},
        .Controls = Table({
            Boxed(CheckBoxes({3, 2, 37, 6},
                             {"Port-Standardbereich scannen", "Port-Systembereich scannen",
                              "I/O-Ports über PCI", "I/O-Ports über Plug&Play"},
                             TWordField(&TSettings::PortOpts))),
            OkButton({1, 7, 12, 9}),
            CancelButton({13, 7, 24, 9}),
            ToggleButton({25, 7, 38, 9}),
        }),
    };
    return def;
}

const TOptionDialogDef& OtherOptionsDef() {
    // Fourteen labels need a height of 14, here 16 - 2. Another label moves the bound, the buttons
    // and the dialog's lower edge down by one row each.
    static const TOptionDialogDef def{
        .Title = "Sonstige Optionen",
        .Bounds = {1, 0, 52, 20},
        .Controls = Table({
            Boxed(CheckBoxes(
                {3, 2, 48, 16},
                {"Hardwarecache", "PCI-Analyse", "PCI-Register im Report", "DMI-Zugriff erlauben",
                 "DMI-Angaben im Programm verwenden", "DMI-Dump im Report", "Maustreiber-Analyse",
                 "UART-Erkennung", "Speichermanager", "Gravis Ultrasound erkennen",
                 "Test auf Festplattencache", "SmartDrive während Benchmark abschalten",
                 "Prüfung auf Standard-Seriennummern", "Auf Teststecker hinweisen"},
                TWordField(&TSettings::OtherOpts))),
            OkButton({2, 17, 15, 19}),
            CancelButton({19, 17, 32, 19}),
            ToggleButton({36, 17, 49, 19}),
        }),
    };
    return def;
}
