#include "dialogs/menu_reports.h"

#include <string>
#include <utility>
#include <vector>

#include "dialogs/boxes.h"

namespace {

// The four dialogs are alike: one boxed cluster and the three buttons.
struct TMenuReport {
    int flagNo = 0;
    std::string title{};
    TRect bounds{};
    TRect cluster{};
    std::vector<std::string> items{};
    uint16_t TSettings::*word = nullptr;
    TRect ok{};
    TRect cancel{};
    TRect toggle{};
};

TOptionDialogDef MenuReport(TMenuReport m) {
    return {
        .flagNo = m.flagNo,
        .title = std::move(m.title),
        .bounds = m.bounds,
        .controls = Table({
            Boxed(CheckBoxes(m.cluster, std::move(m.items), TWordField(m.word))),
            OkButton(m.ok),
            CancelButton(m.cancel),
            ToggleButton(m.toggle),
        }),
    };
}

}  // namespace

const TOptionDialogDef& MemoryReportDef() {
    static const TOptionDialogDef def = MenuReport({
        .flagNo = 4,
        .title = "Speichermenü",
        .bounds = {1, 0, 34, 14},
        .cluster = {3, 2, 30, 10},
        .items = {"Speicher-Überblick", "XMS", "EMS", "DPMI", "VDS", "Speicher-Belegung",
                  "Gerätetreiber", "Copyright-Scan"},
        .word = &TSettings::MemoryReport,
        .ok = {1, 11, 7, 13},
        .cancel = {7, 11, 18, 13},
        .toggle = {18, 11, 31, 13},
    });
    return def;
}

const TOptionDialogDef& DriveReportDef() {
    static const TOptionDialogDef def = MenuReport({
        .flagNo = 5,
        .title = "Laufwerksmenü",
        .bounds = {1, 0, 38, 13},
        .cluster = {3, 2, 34, 9},
        .items = {"Laufwerks-Überblick", "Logische Laufwerke", "Physikalische Laufwerke", "(E)IDE",
                  "SCSI", "SmartDrive", "DoubleSpace"},
        .word = &TSettings::DriveReport,
        .ok = {1, 10, 12, 12},
        .cancel = {12, 10, 23, 12},
        .toggle = {23, 10, 36, 12},
    });
    return def;
}

const TOptionDialogDef& SoftwareReportDef() {
    static const TOptionDialogDef def = MenuReport({
        .flagNo = 6,
        .title = "Softwaremenü",
        .bounds = {1, 0, 40, 19},
        .cluster = {3, 2, 36, 15},
        .items = {"Umgebungsvariablen", "APM", "ACPI", "Betriebssystem",
                  "Landesspezif. Einstellungen", "System-Dateitabellen", "Windows-Konfiguration",
                  "Win9X/ME-Bootoptionen", "Windows GDI", "Windows VxD", "Software-Analyse",
                  "Desqview", "QEMM"},
        .word = &TSettings::SoftwareReport,
        .ok = {1, 16, 9, 18},
        .cancel = {9, 16, 22, 18},
        .toggle = {22, 16, 37, 18},
    });
    return def;
}

const TOptionDialogDef& BenchmarkReportDef() {
    static const TOptionDialogDef def = MenuReport({
        .flagNo = 7,
        .title = "Benchmarkmenü",
        .bounds = {1, 0, 27, 13},
        .cluster = {3, 2, 23, 7},
        .items = {"CPU-/Mainboard", "Grafikkarte", "Festplatte", "CD-ROM", "Netzwerk"},
        .word = &TSettings::BenchmarkReport,
        .ok = {1, 8, 13, 10},
        .cancel = {13, 8, 24, 10},
        .toggle = {1, 10, 24, 12},
    });
    return def;
}
