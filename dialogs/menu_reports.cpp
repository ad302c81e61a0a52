#include "dialogs/menu_reports.h"

#include <string>
#include <utility>
#include <vector>

#include "dialogs/box_chars.h"

namespace {

struct TMenuReport {
    int flagNo;
    const char* title;
    TRect bounds;
    TRect cluster;
    std::vector<std::string> items;
    uint16_t TSettings::*word;
    TRect ok;
    TRect cancel;
    TRect toggle;
};

// The cluster, then its box (top line, bottom line, side pieces row by row)
// from column 2 to the cluster's right bound, then the three buttons.
TOptionDialogDef MenuReport(TMenuReport m) {
    const TRect& c = m.cluster;
    const int right = c.b.x;
    return TOptionDialogDef{
        m.flagNo,
        m.title,
        m.bounds,
        Table({
            CheckBoxes(c, std::move(m.items), WordField(m.word)),
            FrameLine({2, c.a.y - 1, right + 1, c.a.y}, kBoxTopLeft, right - 3, kBoxTopRight),
            FrameLine({2, c.b.y, right + 1, c.b.y + 1}, kBoxBottomLeft, right - 3, kBoxBottomRight),
            Borders(c.a.y, c.b.y - 1, 2, right),
            OkButton(m.ok),
            CancelButton(m.cancel),
            ToggleButton(m.toggle),
        }),
        {WordField(m.word)},
        {},
    };
}

}  // namespace

const TOptionDialogDef& MemoryReportDef() {
    static const TOptionDialogDef def = MenuReport({
        4,
        "Speichermenü",
        {1, 0, 34, 14},
        {3, 2, 30, 10},
        {"Speicher-Überblick", "XMS", "EMS", "DPMI", "VDS", "Speicher-Belegung", "Gerätetreiber",
         "Copyright-Scan"},
        &TSettings::MemoryReport,
        {1, 11, 7, 13},
        {7, 11, 18, 13},
        {18, 11, 31, 13},
    });
    return def;
}

const TOptionDialogDef& DriveReportDef() {
    static const TOptionDialogDef def = MenuReport({
        5,
        "Laufwerksmenü",
        {1, 0, 38, 13},
        {3, 2, 34, 9},
        {"Laufwerks-Überblick", "Logische Laufwerke", "Physikalische Laufwerke", "(E)IDE", "SCSI",
         "SmartDrive", "DoubleSpace"},
        &TSettings::DriveReport,
        {1, 10, 12, 12},
        {12, 10, 23, 12},
        {23, 10, 36, 12},
    });
    return def;
}

const TOptionDialogDef& SoftwareReportDef() {
    static const TOptionDialogDef def = MenuReport({
        6,
        "Softwaremenü",
        {1, 0, 40, 19},
        {3, 2, 36, 15},
        {"Umgebungsvariablen", "APM", "ACPI", "Betriebssystem", "Landesspezif. Einstellungen",
         "System-Dateitabellen", "Windows-Konfiguration", "Win9X/ME-Bootoptionen", "Windows GDI",
         "Windows VxD", "Software-Analyse", "Desqview", "QEMM"},
        &TSettings::SoftwareReport,
        {1, 16, 9, 18},
        {9, 16, 22, 18},
        {22, 16, 37, 18},
    });
    return def;
}

const TOptionDialogDef& BenchmarkReportDef() {
    static const TOptionDialogDef def = MenuReport({
        7,
        "Benchmarkmenü",
        {1, 0, 27, 13},
        {3, 2, 23, 7},
        {"CPU-/Mainboard", "Grafikkarte", "Festplatte", "CD-ROM", "Netzwerk"},
        &TSettings::BenchmarkReport,
        {1, 8, 13, 10},
        {13, 8, 24, 10},
        {1, 10, 24, 12},
    });
    return def;
}
