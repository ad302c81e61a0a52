// SPDX-License-Identifier: MIT
#include "dialogs/menu_reports.h"

#include "dialogs/one_cluster_dialog.h"

// Eight items take rows 2 to 9 and the box's bottom edge row 10, so the buttons start at 11 and
// the dialog ends at 14. One more item moves all of these down by one.
const TOptionDialogDef& MemoryReportDef() {
    static const TOptionDialogDef def = OneClusterDialog({
        .Title = "Speichermenü",
        .Bounds = {1, 0, 34, 14},
        .Cluster = {3, 2, 30, 10},
        .Items = {"Speicher-Überblick", "XMS", "EMS", "DPMI", "VDS", "Speicher-Belegung",
                  "Gerätetreiber", "Copyright-Scan"},
        .Word = TWordField(&TSettings::MemoryReport),
        .Ok = {1, 11, 7, 13},
        .Cancel = {7, 11, 18, 13},
        .Toggle = {18, 11, 31, 13},
    });
    return def;
}

const TOptionDialogDef& DriveReportDef() {
    static const TOptionDialogDef def = OneClusterDialog({
        .Title = "Laufwerksmenü",
        .Bounds = {1, 0, 38, 13},
        .Cluster = {3, 2, 34, 9},
        .Items = {"Laufwerks-Überblick", "Logische Laufwerke", "Physikalische Laufwerke", "(E)IDE",
                  "SCSI", "SmartDrive", "DoubleSpace"},
        .Word = TWordField(&TSettings::DriveReport),
        .Ok = {1, 10, 12, 12},
        .Cancel = {12, 10, 23, 12},
        .Toggle = {23, 10, 36, 12},
    });
    return def;
}

// The same sum with 13 items: the cluster ends at 15 and the buttons start at 16.
const TOptionDialogDef& SoftwareReportDef() {
    static const TOptionDialogDef def = OneClusterDialog({
        .Title = "Softwaremenü",
        .Bounds = {1, 0, 40, 19},
        .Cluster = {3, 2, 36, 15},
        .Items = {"Umgebungsvariablen", "APM", "ACPI", "Betriebssystem",
                  "Landesspezif. Einstellungen", "System-Dateitabellen", "Windows-Konfiguration",
                  "Win9X/ME-Bootoptionen", "Windows GDI", "Windows VxD", "Software-Analyse",
                  "Desqview", "QEMM"},
        .Word = TWordField(&TSettings::SoftwareReport),
        .Ok = {1, 16, 9, 18},
        .Cancel = {9, 16, 22, 18},
        .Toggle = {22, 16, 37, 18},
    });
    return def;
}

// In this narrower dialog the toggle has rows 10 and 11 to itself, as wide as OK and cancel
// together (columns 1 to 24), which adds two rows to the height.
const TOptionDialogDef& BenchmarkReportDef() {
    static const TOptionDialogDef def = OneClusterDialog({
        .Title = "Benchmarkmenü",
        .Bounds = {1, 0, 27, 13},
        .Cluster = {3, 2, 23, 7},
        .Items = {"CPU-/Mainboard", "Grafikkarte", "Festplatte", "CD-ROM", "Netzwerk"},
        .Word = TWordField(&TSettings::BenchmarkReport),
        .Ok = {1, 8, 13, 10},
        .Cancel = {13, 8, 24, 10},
        .Toggle = {1, 10, 24, 12},
    });
    return def;
}
