// SPDX-License-Identifier: MIT
// Each dialog as built, control by control, against its layout table: kind,
// bounds, text, label link and command, in insertion order; and its data
// record, field by field.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/analysis_options.h"
#include "dialogs/analysis_selection.h"
#include "dialogs/config_files_report.h"
#include "dialogs/file_paths.h"
#include "dialogs/hardware_report.h"
#include "dialogs/menu_reports.h"
#include "dialogs/misc_report.h"
#include "dialogs/pnp_report.h"
#include "dialogs/port_diagnosis.h"
#include "dialogs/report_menu.h"
#include "dialogs/toggle_flags.h"
#include "tests/dialogs/dialog_harness.h"
#include "tui/core/window.h"

namespace {

using TList = std::vector<std::string>;

std::string R(int a, int b, int c, int d) {
    return "(" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
           std::to_string(d) + ")";
}
std::string Rep(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
TList Frame(int a, int b, int c, int d, const std::string& text) {
    return {"frame " + R(a, b, c, d) + " " + text};
}
// A one-row frame line from column a to c (exclusive) on row y.
TList Line(int a, int y, int c, const std::string& left, int n, const std::string& right) {
    return Frame(a, y, c, y + 1, left + Rep("─", n) + right);
}
TList Sides(int r1, int r2, int a, int b) {
    TList out;
    for (int r = r1; r <= r2; ++r) {
        out.push_back("frame " + R(a, r, a + 1, r + 1) + " │");
        out.push_back("frame " + R(b, r, b + 1, r + 1) + " │");
    }
    return out;
}
TList Checks(int a, int b, int c, int d, const std::string& items) {
    return {"checkboxes " + R(a, b, c, d) + " [" + items + "]"};
}
TList Radios(int a, int b, int c, int d, const std::string& items) {
    return {"radio " + R(a, b, c, d) + " [" + items + "]"};
}
TList Input(int a, int b, int c, int d, int max) {
    return {"input " + R(a, b, c, d) + " max " + std::to_string(max) + " cp437"};
}
TList Lbl(int a, int b, int c, int d, const std::string& text, int link) {
    return {"label " + R(a, b, c, d) + " " + text + " -> #" + std::to_string(link)};
}
TList Btn(int a, int b, int c, int d, const std::string& title, int command,
          bool isDefault = false) {
    return {"button " + R(a, b, c, d) + " " + title + " " + std::to_string(command) +
            (isDefault ? " default" : "")};
}
TList Static(int a, int b, int c, int d, const std::string& text) {
    return {"static " + R(a, b, c, d) + " " + text};
}
TList All(std::initializer_list<TList> parts) {
    TList out;
    for (const TList& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct TLayoutCase {
    const char* Name;
    std::function<std::unique_ptr<TDialog>(TRunState&)> Make;
    const char* Title;
    TRect Bounds;
    TList Children;
    TList Data;  // values of DistinctRecord() as the data-bearing controls show them
};

// The three buttons of an option dialog; the toggle reads its off-title
// because DistinctRecord() has something on everywhere.
TList Buttons(TRect ok, TRect cancel, TRect toggle, const std::string& cancelTitle = "~A~bbruch",
              const std::string& toggleTitle = "Alles au~s~") {
    return All({Btn(ok.A.X, ok.A.Y, ok.B.X, ok.B.Y, "~O~K", 10, true),
                Btn(cancel.A.X, cancel.A.Y, cancel.B.X, cancel.B.Y, cancelTitle, 11),
                Btn(toggle.A.X, toggle.A.Y, toggle.B.X, toggle.B.Y, toggleTitle, 128)});
}

// A hardware group: cluster, label, corner, top line, bottom line, sides.
TList HwGroup(int index, TRect cl, TRect lb, const std::string& label, const std::string& items,
              TRect corner, TRect top, int n, TRect bottom, int nb, int a, int b, int r1, int r2) {
    return All({Checks(cl.A.X, cl.A.Y, cl.B.X, cl.B.Y, items),
                Lbl(lb.A.X, lb.A.Y, lb.B.X, lb.B.Y, label, index),
                Frame(corner.A.X, corner.A.Y, corner.B.X, corner.B.Y, "┌─"),
                Frame(top.A.X, top.A.Y, top.B.X, top.B.Y, Rep("─", n) + "┐"),
                Frame(bottom.A.X, bottom.A.Y, bottom.B.X, bottom.B.Y, "└" + Rep("─", nb) + "┘"),
                Sides(r1, r2, a, b)});
}

std::vector<TLayoutCase> Cases() {
    std::vector<TLayoutCase> cases;
    cases.push_back(
        {"Analyseauswahl",
         [](TRunState& s) -> std::unique_ptr<TDialog> {
             return std::make_unique<TRunStateDialog>(AnalysisSelectionDef(), s);
         },
         "Analyseauswahl",
         {1, 0, 32, 17},
         All({Btn(3, 2, 28, 4, "~G~rafikoptionen", 117),
              Btn(3, 4, 28, 6, "~P~rozessoroptionen", 118),
              Btn(3, 6, 28, 8, "~I~nterruptoptionen", 119),
              Btn(3, 8, 28, 10, "I/O-Po~r~toptionen", 120),
              Btn(3, 10, 28, 12, "~S~onstige Optionen", 121), Btn(3, 13, 28, 15, "~O~K", 10, true),
              Line(2, 1, 29, "┌", 25, "┐"), Line(2, 12, 29, "├", 25, "┤"),
              Line(2, 15, 29, "└", 25, "┘"), Sides(13, 14, 2, 28), Sides(2, 11, 2, 28)}),
         {}});
    cases.push_back(
        {"Grafikoptionen",
         [](TRunState& s) -> std::unique_ptr<TDialog> {
             return std::make_unique<TOptionDialog>(GraphicsOptionsDef(), s);
         },
         "Grafikoptionen",
         {1, 0, 48, 14},
         All({Checks(3, 2, 44, 6,
                     "Grafikkartenerkennung|Grafikchipsatzerkennung|Monitor über VESA-DDC "
                     "ermitteln|Warnungsfenster anzeigen"),
              Radios(3, 7, 44, 10,
                     "VGA-Modi|VGA-Modi und die ersten 4 VESA-Modi|VGA-Modi und alle VESA-Modi"),
              Line(2, 1, 45, "┌", 41, "┐"), Line(2, 6, 45, "├", 41, "┤"),
              Line(2, 10, 45, "└", 41, "┘"), Sides(2, 5, 2, 44), Sides(7, 9, 2, 44),
              Buttons({2, 11, 15, 13}, {17, 11, 30, 13}, {32, 11, 45, 13})}),
         {"0x0101", "0x0002"}});
    cases.push_back(
        {"Prozessoroptionen",
         [](TRunState& s) -> std::unique_ptr<TDialog> {
             return std::make_unique<TOptionDialog>(ProcessorOptionsDef(), s);
         },
         "Prozessoroptionen",
         {1, 0, 47, 10},
         All({Checks(3, 2, 43, 6,
                     "CPU-Fehleranalyse|CPU-Takt per TSC ermitteln|TSC-"
                     "Sicherheitsprüfung durchführen|Cyrix-Bit für CPUID setzen"),
              Line(2, 1, 44, "┌", 40, "┐"), Line(2, 6, 44, "└", 40, "┘"), Sides(2, 5, 2, 43),
              Buttons({2, 7, 15, 9}, {16, 7, 29, 9}, {30, 7, 43, 9})}),
         {"0x0102"}});
    cases.push_back(
        {"Interruptoptionen",
         [](TRunState& s) -> std::unique_ptr<TDialog> {
             return std::make_unique<TOptionDialog>(InterruptOptionsDef(), s);
         },
         "Interruptoptionen",
         {1, 0, 39, 9},
         All({Checks(3, 2, 35, 5,
                     "IRQ-Infos über PCI|IRQ-Infos über Plug&Play|IRQ-Infos über "
                     "Maustreiber"),
              Line(2, 1, 36, "┌", 32, "┐"), Line(2, 5, 36, "└", 32, "┘"), Sides(2, 4, 2, 35),
              Buttons({1, 6, 12, 8}, {12, 6, 23, 8}, {23, 6, 36, 8})}),
         {"0x0103"}});
    cases.push_back(
        {"I/O-Portoptionen",
         [](TRunState& s) -> std::unique_ptr<TDialog> {
             return std::make_unique<TOptionDialog>(PortOptionsDef(), s);
         },
         "I/O-Portoptionen",
         {1, 0, 41, 10},
         All({Checks(3, 2, 37, 6,
                     "Port-Standardbereich scannen|Port-Systembereich scannen|I/O-"
                     "Ports über PCI|I/O-Ports über Plug&Play"),
              Line(2, 1, 38, "┌", 34, "┐"), Line(2, 6, 38, "└", 34, "┘"), Sides(2, 5, 2, 37),
              Buttons({1, 7, 12, 9}, {13, 7, 24, 9}, {25, 7, 38, 9})}),
         {"0x0104"}});
    cases.push_back(
        {"Sonstige Optionen",
         [](TRunState& s) -> std::unique_ptr<TDialog> {
             return std::make_unique<TOptionDialog>(OtherOptionsDef(), s);
         },
         "Sonstige Optionen",
         {1, 0, 52, 20},
         All({Checks(3, 2, 48, 16,
                     "Hardwarecache|PCI-Analyse|PCI-Register im Report|DMI-Zugriff "
                     "erlauben|DMI-Angaben im Programm verwenden|DMI-Dump im "
                     "Report|Maustreiber-Analyse|UART-Erkennung|Speichermanager|Gravis "
                     "Ultrasound erkennen|Test auf Festplattencache|SmartDrive während Benchmark "
                     "abschalten|Prüfung auf Standard-Seriennummern|Auf Teststecker hinweisen"),
              Line(2, 1, 49, "┌", 45, "┐"), Line(2, 16, 49, "└", 45, "┘"), Sides(2, 15, 2, 48),
              Buttons({2, 17, 15, 19}, {19, 17, 32, 19}, {36, 17, 49, 19})}),
         {"0x0105"}});
    cases.push_back(
        {"Menüauswahl",
         [](TRunState& s) -> std::unique_ptr<TDialog> {
             return std::make_unique<TRunStateDialog>(ReportSelectionDef(), s);
         },
         "Menüauswahl",
         {1, 0, 32, 23},
         All({Checks(4, 2, 27, 3, "Systemüberblick"), Btn(3, 4, 28, 6, "~H~ardwaremenü", 110),
              Btn(3, 6, 28, 8, "~S~peichermenü", 111), Btn(3, 8, 28, 10, "~L~aufwerksmenü", 112),
              Btn(3, 10, 28, 12, "So~f~twaremenü", 113), Btn(3, 12, 28, 14, "~B~enchmarkmenü", 114),
              Btn(3, 14, 28, 16, "~K~onfigurationsdateien", 115),
              Btn(3, 16, 28, 18, "So~n~stiges", 116), Btn(3, 19, 28, 21, "~O~K", 10, true),
              Line(2, 1, 29, "┌", 25, "┐"), Line(2, 3, 29, "├", 25, "┤"),
              Line(2, 18, 29, "├", 25, "┤"), Line(2, 21, 29, "└", 25, "┘"), Sides(2, 2, 2, 28),
              Sides(19, 20, 2, 28), Sides(4, 17, 2, 28)}),
         {"0x0109"}});
    {
        // Group k's cluster sits at the index where the group starts.
        TList hw = All({HwGroup(0, {3, 2, 23, 5}, {4, 1, 14, 2}, "~M~ainboard",
                                "Mainboard|Multiprozessor|CPUID", {2, 1, 4, 2}, {15, 1, 24, 2}, 8,
                                {2, 5, 24, 6}, 20, 2, 23, 2, 4)});
        auto add = [&hw](TList part) { hw.insert(hw.end(), part.begin(), part.end()); };
        auto here = [&hw] { return static_cast<int>(hw.size()); };
        add(HwGroup(here(), {25, 2, 47, 7}, {26, 1, 31, 2}, "~B~IOS",
                    "BIOS|BIOS-Modellbytes|BIOS-Variablen|BIOS-ID|BIOS 2000-Test", {24, 1, 26, 2},
                    {32, 1, 48, 2}, 15, {24, 7, 48, 8}, 22, 24, 47, 2, 6));
        add(HwGroup(here(), {49, 2, 71, 5}, {50, 1, 55, 2}, "~C~MOS",
                    "CMOS-Setup   |CMOS-Statusreg.|CMOS-Register", {48, 1, 50, 2}, {56, 1, 72, 2},
                    15, {48, 5, 72, 6}, 22, 48, 71, 2, 4));
        add(HwGroup(here(), {3, 7, 23, 13}, {4, 6, 16, 7}, "B~u~s-Systeme",
                    "PCI|PCI-Diagnose|EISA|MCA|SMBUS|Plug&Play", {2, 6, 4, 7}, {17, 6, 24, 7}, 6,
                    {2, 13, 24, 14}, 20, 2, 23, 7, 12));
        add(Btn(1, 14, 8, 16, "~P~nP", 126));
        add(Btn(8, 14, 23, 16, "Port-~D~iag.", 127));
        add(HwGroup(here(), {25, 9, 47, 13}, {26, 8, 38, 9}, "~G~rafikkarte",
                    "Grafikkarte|VESA|VESA-DDC|Frequenzmessung", {24, 8, 26, 9}, {39, 8, 48, 9}, 8,
                    {24, 13, 48, 14}, 22, 24, 47, 9, 12));
        add(HwGroup(here(), {49, 7, 71, 12}, {50, 6, 65, 7}, "Schn~i~ttstellen",
                    "Schnittstellen|EPP/ECP|ISDN-CAPI|Modem|Fossil", {48, 6, 50, 7}, {66, 6, 72, 7},
                    5, {48, 12, 72, 13}, 22, 48, 71, 7, 11));
        add(HwGroup(here(), {3, 17, 23, 20}, {4, 16, 18, 17}, "~E~ingabegeräte",
                    "Tastatur|Maus|Joystick", {2, 16, 4, 17}, {19, 16, 26, 17}, 4, {2, 20, 24, 21},
                    20, 2, 23, 17, 19));
        add(HwGroup(here(), {25, 15, 47, 20}, {26, 14, 35, 15}, "Netz~w~erk",
                    "Netzwerküberblick|IPX/SPX|Novell Netware|Netzwerksoftware|Netzwerklaufwerke",
                    {24, 14, 26, 15}, {36, 14, 48, 15}, 11, {24, 20, 48, 21}, 22, 24, 47, 15, 19));
        add(HwGroup(here(), {49, 14, 71, 18}, {50, 13, 60, 14}, "Sons~t~iges",
                    "Hardware-IRQ|Software-IRQ|I/O-Ports|Soundkarte", {48, 13, 50, 14},
                    {61, 13, 72, 14}, 10, {48, 18, 72, 19}, 22, 48, 71, 14, 17));
        add(Buttons({48, 19, 54, 21}, {54, 19, 62, 21}, {62, 19, 72, 21}, "~A~bb.", "A. au~s~"));
        cases.push_back({"Hardwaremenü",
                         [](TRunState& s) -> std::unique_ptr<TDialog> {
                             return std::make_unique<TOptionDialog>(HardwareReportDef(), s);
                         },
                         "Hardwaremenü",
                         {1, 0, 75, 22},
                         hw,
                         {"0x0201", "0x0202", "0x0203", "0x0204", "0x0205", "0x0206", "0x0207",
                          "0x0208", "0x0209"}});
    }
    cases.push_back(
        {"Plug&Play-Optionen",
         [](TRunState& s) -> std::unique_ptr<TDialog> {
             return std::make_unique<TOptionDialog>(PnpReportDef(), s);
         },
         "Plug&Play-Optionen",
         {1, 0, 45, 13},
         All({Checks(3, 2, 41, 9,
                     "PnP-OnBoard Geräte|PnP-Karten|PnP-Dockingstation|PnP-Desktop "
                     "Management Interface|PnP-ESCD|Parallele PnP-Geräte|Serielle "
                     "PnP-Geräte"),
              Line(2, 1, 42, "┌", 38, "┐"), Sides(2, 8, 2, 41), Line(2, 9, 42, "└", 38, "┘"),
              Buttons({2, 10, 15, 12}, {15, 10, 28, 12}, {28, 10, 42, 12})}),
         {"0x0106"}});
    cases.push_back(
        {"Schnittstellen-Diagnose",
         [](TRunState& s) -> std::unique_ptr<TDialog> {
             return std::make_unique<TOptionDialog>(PortDiagnosisDef(), s);
         },
         "Schnittstellen-Diagnose",
         {1, 0, 45, 21},
         All({Checks(3, 2, 41, 6, "Diagnose COM1|Diagnose COM2|Diagnose COM3|Diagnose COM4"),
              Lbl(4, 1, 12, 2, "S~e~riell", 0),
              Frame(2, 1, 4, 2, "┌─"),
              Line(13, 1, 42, "", 28, "┐"),
              Sides(2, 5, 2, 41),
              Input(3, 7, 41, 8, 4),
              Lbl(4, 6, 26, 7, "~C~OM-Benutzerdefiniert", 12),
              Frame(2, 6, 4, 7, "├─"),
              Line(27, 6, 42, "", 14, "┤"),
              Sides(7, 8, 2, 41),
              Static(3, 8, 41, 9, " Format: 4-stellig und hexadezimal"),
              Line(2, 9, 42, "└", 38, "┘"),
              Checks(3, 11, 41, 14, "Diagnose LPT1|Diagnose LPT2|Diagnose LPT3"),
              Lbl(4, 10, 13, 11, "~P~arallel", 22),
              Frame(2, 10, 4, 11, "┌─"),
              Line(14, 10, 42, "", 27, "┐"),
              Sides(11, 13, 2, 41),
              Frame(2, 14, 4, 15, "├─"),
              Line(27, 14, 42, "", 14, "┤"),
              Sides(15, 16, 2, 41),
              Static(3, 16, 41, 17, " Format: 4-stellig und hexadezimal"),
              Line(2, 17, 42, "└", 38, "┘"),
              Input(3, 15, 41, 16, 4),
              Lbl(4, 14, 26, 15, "~L~PT-Benutzerdefiniert", 40),
              Buttons({2, 18, 15, 20}, {15, 18, 28, 20}, {28, 18, 42, 20})}),
         {"0x0107", "03F8", "0x0108", "0378"}});
    auto menuReport = [](int w, int h, TRect c, const std::string& items, TRect ok, TRect cancel,
                         TRect toggle) {
        (void)w;
        (void)h;
        return All({Checks(c.A.X, c.A.Y, c.B.X, c.B.Y, items),
                    Line(2, c.A.Y - 1, c.B.X + 1, "┌", c.B.X - 3, "┐"),
                    Line(2, c.B.Y, c.B.X + 1, "└", c.B.X - 3, "┘"),
                    Sides(c.A.Y, c.B.Y - 1, 2, c.B.X), Buttons(ok, cancel, toggle)});
    };
    cases.push_back({"Speichermenü",
                     [](TRunState& s) -> std::unique_ptr<TDialog> {
                         return std::make_unique<TOptionDialog>(MemoryReportDef(), s);
                     },
                     "Speichermenü",
                     {1, 0, 34, 14},
                     menuReport(33, 14, {3, 2, 30, 10},
                                "Speicher-Überblick|XMS|EMS|DPMI|VDS|Speicher-Belegung|"
                                "Gerätetreiber|Copyright-Scan",
                                {1, 11, 7, 13}, {7, 11, 18, 13}, {18, 11, 31, 13}),
                     {"0x0301"}});
    cases.push_back({"Laufwerksmenü",
                     [](TRunState& s) -> std::unique_ptr<TDialog> {
                         return std::make_unique<TOptionDialog>(DriveReportDef(), s);
                     },
                     "Laufwerksmenü",
                     {1, 0, 38, 13},
                     menuReport(37, 13, {3, 2, 34, 9},
                                "Laufwerks-Überblick|Logische Laufwerke|Physikalische "
                                "Laufwerke|(E)IDE|SCSI|SmartDrive|DoubleSpace",
                                {1, 10, 12, 12}, {12, 10, 23, 12}, {23, 10, 36, 12}),
                     {"0x0302"}});
    cases.push_back({"Softwaremenü",
                     [](TRunState& s) -> std::unique_ptr<TDialog> {
                         return std::make_unique<TOptionDialog>(SoftwareReportDef(), s);
                     },
                     "Softwaremenü",
                     {1, 0, 40, 19},
                     menuReport(39, 19, {3, 2, 36, 15},
                                "Umgebungsvariablen|APM|ACPI|Betriebssystem|Landesspezif. "
                                "Einstellungen|System-Dateitabellen|Windows-Konfiguration|Win9X/"
                                "ME-Bootoptionen|Windows GDI|Windows VxD|Software-Analyse|"
                                "Desqview|QEMM",
                                {1, 16, 9, 18}, {9, 16, 22, 18}, {22, 16, 37, 18}),
                     {"0x0303"}});
    cases.push_back(
        {"Benchmarkmenü",
         [](TRunState& s) -> std::unique_ptr<TDialog> {
             return std::make_unique<TOptionDialog>(BenchmarkReportDef(), s);
         },
         "Benchmarkmenü",
         {1, 0, 27, 13},
         menuReport(26, 13, {3, 2, 23, 7}, "CPU-/Mainboard|Grafikkarte|Festplatte|CD-ROM|Netzwerk",
                    {1, 8, 13, 10}, {13, 8, 24, 10}, {1, 10, 24, 12}),
         {"0x0304"}});
    cases.push_back(
        {"Konfigurationsdateien",
         [](TRunState& s) -> std::unique_ptr<TDialog> {
             return std::make_unique<TOptionDialog>(ConfigFilesReportDef(), s);
         },
         "Konfigurationsdateien",
         {1, 0, 43, 20},
         All({Checks(3, 2, 39, 9,
                     "AUTOEXEC.BAT|AUTOEXEC.DOS|AUTOEXEC.W40|AUTOEXEC.NT|CONFIG.SYS|CONFIG.DOS|"
                     "CONFIG.W40|CONFIG.PTS|CONFIG.NT|DCONFIG.SYS|DBLSPACE.INI|DRVSPACE.INI|WIN."
                     "INI|SYSTEM.INI"),
              Lbl(4, 1, 18, 2, "S~y~stemdateien", 0), Frame(2, 1, 4, 2, "┌─"),
              Line(19, 1, 40, "", 20, "┐"), Line(2, 9, 40, "└", 36, "┘"), Sides(2, 8, 2, 39),
              Checks(3, 11, 39, 16,
                     "Datei 1     |Datei 2     |Datei 3     |Datei 4     |Datei 5     |Datei "
                     "6|Datei 7|Datei 8|Datei 9|Datei 10"),
              Lbl(4, 10, 24, 11, "~Z~usätzliche Dateien", 19), Frame(2, 10, 4, 11, "┌─"),
              Line(25, 10, 40, "", 14, "┐"), Line(2, 16, 40, "└", 36, "┘"), Sides(11, 15, 2, 39),
              Buttons({2, 17, 14, 19}, {14, 17, 27, 19}, {27, 17, 40, 19})}),
         {"0x0305", "0x0306"}});
    cases.push_back({"Sonstiges",
                     [](TRunState& s) -> std::unique_ptr<TDialog> {
                         return std::make_unique<TOptionDialog>(MiscReportDef(), s);
                     },
                     "Sonstiges",
                     {1, 0, 27, 20},
                     All({Checks(3, 3, 23, 5, "Dump C-Bereich|Dump F-Bereich"),
                          Lbl(4, 2, 20, 3, "~D~ump-Bereiche", 0),
                          Frame(2, 2, 4, 3, "┌─"),
                          Line(19, 2, 24, "", 4, "┐"),
                          Input(3, 6, 23, 7, 14),
                          Lbl(4, 5, 14, 6, "An~g~epasst", 4),
                          Frame(2, 5, 4, 6, "├─"),
                          Line(15, 5, 24, "", 8, "┤"),
                          Checks(3, 11, 23, 13, "Seriennummern|Datenbankinfos"),
                          Lbl(4, 10, 20, 11, "Sons~t~iges", 8),
                          Frame(2, 10, 4, 11, "┌─"),
                          Line(15, 10, 24, "", 8, "┐"),
                          Sides(3, 4, 2, 23),
                          Sides(6, 8, 2, 23),
                          Sides(11, 12, 2, 23),
                          Static(3, 7, 23, 8, "Format : 3 Adressen,"),
                          Static(3, 8, 23, 9, "mit je 4 Hex-Stellen"),
                          Line(2, 9, 24, "└", 20, "┘"),
                          Line(2, 13, 24, "└", 20, "┘"),
                          Buttons({1, 15, 13, 17}, {13, 15, 24, 17}, {1, 17, 24, 19})}),
                     {"0x0307", "C000,0000-7FFF", "0x0308"}});
    {
        TList fp;
        const TRect lines[10] = {{3, 3, 35, 4},   {3, 5, 35, 6},   {3, 7, 35, 8},  {3, 9, 35, 10},
                                 {3, 11, 35, 12}, {38, 3, 70, 4},  {38, 5, 70, 6}, {38, 7, 70, 8},
                                 {38, 9, 70, 10}, {38, 11, 70, 12}};
        const TRect labels[10] = {{2, 2, 10, 3},   {2, 4, 10, 5},   {2, 6, 10, 7},  {2, 8, 10, 9},
                                  {2, 10, 10, 11}, {37, 2, 45, 3},  {37, 4, 45, 5}, {37, 6, 45, 7},
                                  {37, 8, 45, 9},  {37, 10, 46, 11}};
        const char* texts[10] = {"Datei ~1~", "Datei ~2~", "Datei ~3~", "Datei ~4~", "Datei ~5~",
                                 "Datei ~6~", "Datei ~7~", "Datei ~8~", "Datei ~9~", "Datei 1~0~"};
        for (int k = 0; k < 10; ++k) {
            const TRect& l = lines[k];
            const TRect& b = labels[k];
            TList part = All({Input(l.A.X, l.A.Y, l.B.X, l.B.Y, 242),
                              Lbl(b.A.X, b.A.Y, b.B.X, b.B.Y, texts[k], 2 * k)});
            fp.insert(fp.end(), part.begin(), part.end());
        }
        TList rest = All({Frame(2, 1, 72, 2, "┌" + Rep("─", 33) + "┬" + Rep("─", 33) + "┐")});
        for (int r = 2; r <= 12; ++r)
            for (int c : {2, 36, 70}) rest.push_back("frame " + R(c, r, c + 1, r + 1) + " │");
        TList tail =
            All({Frame(2, 12, 72, 13, "└" + Rep("─", 33) + "┴" + Rep("─", 33) + "┘"),
                 Btn(22, 13, 36, 15, "~O~K", 10, true), Btn(37, 13, 51, 15, "~A~bbruch", 11)});
        fp = All({fp, rest, tail});
        cases.push_back({"Dateipfade",
                         [](TRunState& s) { return NewFilePathsDialog(s); },
                         "Dateipfade",
                         {1, 0, 74, 16},
                         fp,
                         {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"}});
    }
    return cases;
}

class DialogLayout : public ::testing::Test {
  protected:
    void SetUp() override { state_.Record = DistinctRecord(); }
    TRunState state_;
};

}  // namespace

TEST_F(DialogLayout, EveryDialogIsBuiltExactlyAsItsTable) {
    for (const TLayoutCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TDialog> d = c.Make(state_);
        EXPECT_EQ(d->Title(), c.Title);
        EXPECT_EQ(d->Size(), (TPoint{c.Bounds.Width(), c.Bounds.Height()}));
        EXPECT_EQ(d->Options & ofCentered, ofCentered);
        const TList got = DescribeChildren(*d);
        ASSERT_EQ(got.size(), c.Children.size());
        for (size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k], c.Children[k]) << "#" << k;
    }
}

TEST_F(DialogLayout, DataRecordMapsOntoTheFieldsInTableOrder) {
    for (const TLayoutCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TDialog> d = c.Make(state_);
        EXPECT_EQ(DataValues(*d), c.Data);
        // Taking the controls back changes nothing that was loaded.
        d->GetData();
        EXPECT_EQ(state_.Record, DistinctRecord());
    }
}
