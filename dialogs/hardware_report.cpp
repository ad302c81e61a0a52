#include "dialogs/hardware_report.h"

#include <string>
#include <vector>

#include "dialogs/boxes.h"
#include "dialogs/commands.h"
#include "dialogs/openers.h"
#include "dialogs/pnp_report.h"
#include "dialogs/port_diagnosis.h"

namespace {

// A cluster of one group of hardware windows, titled by its label on the
// top edge of its box.
struct THardwareGroup {
    TRect cluster{};
    std::string label{};
    std::vector<std::string> items{};
    uint16_t THardwareReport::*word = nullptr;
    int topSpill = 0;
};

TDialogTable Group(THardwareGroup g) {
    return Boxed(CheckBoxes(g.cluster, std::move(g.items), TWordField(g.word)),
                 {.label = std::move(g.label), .topSpill = g.topSpill});
}

}  // namespace

const TOptionDialogDef& HardwareReportDef() {
    static const TOptionDialogDef def{
        .flagNo = 1,
        .title = "Hardwaremenü",
        .bounds = {1, 0, 75, 22},
        .controls = Table({
            Group({.cluster = {3, 2, 23, 5},
                   .label = "~M~ainboard",
                   .items = {"Mainboard", "Multiprozessor", "CPUID"},
                   .word = &THardwareReport::Mainboard}),
            Group({.cluster = {25, 2, 47, 7},
                   .label = "~B~IOS",
                   .items = {"BIOS", "BIOS-Modellbytes", "BIOS-Variablen", "BIOS-ID",
                             "BIOS 2000-Test"},
                   .word = &THardwareReport::Bios}),
            Group({.cluster = {49, 2, 71, 5},
                   .label = "~C~MOS",
                   .items = {"CMOS-Setup   ", "CMOS-Statusreg.", "CMOS-Register"},
                   .word = &THardwareReport::Cmos}),
            Group({.cluster = {3, 7, 23, 13},
                   .label = "B~u~s-Systeme",
                   .items = {"PCI", "PCI-Diagnose", "EISA", "MCA", "SMBUS", "Plug&Play"},
                   .word = &THardwareReport::BusSystems}),
            OpenerButton({1, 14, 8, 16}, "~P~nP", cmPnpOptions, RunPnpReport, PnpReportDef),
            OpenerButton({8, 14, 23, 16}, "Port-~D~iag.", cmPortDiagnosis, RunPortDiagnosis,
                         PortDiagnosisDef),
            Group({.cluster = {25, 9, 47, 13},
                   .label = "~G~rafikkarte",
                   .items = {"Grafikkarte", "VESA", "VESA-DDC", "Frequenzmessung"},
                   .word = &THardwareReport::Graphics}),
            Group({.cluster = {49, 7, 71, 12},
                   .label = "Schn~i~ttstellen",
                   .items = {"Schnittstellen", "EPP/ECP", "ISDN-CAPI", "Modem", "Fossil"},
                   .word = &THardwareReport::Ports}),
            // Its top line is two cells wider than the box; the Netzwerk
            // group, inserted later, covers the two blank cells.
            Group({.cluster = {3, 17, 23, 20},
                   .label = "~E~ingabegeräte",
                   .items = {"Tastatur", "Maus", "Joystick"},
                   .word = &THardwareReport::InputDevices,
                   .topSpill = 2}),
            Group({.cluster = {25, 15, 47, 20},
                   .label = "Netz~w~erk",
                   .items = {"Netzwerküberblick", "IPX/SPX", "Novell Netware", "Netzwerksoftware",
                             "Netzwerklaufwerke"},
                   .word = &THardwareReport::Network}),
            Group({.cluster = {49, 14, 71, 18},
                   .label = "Sons~t~iges",
                   .items = {"Hardware-IRQ", "Software-IRQ", "I/O-Ports", "Soundkarte"},
                   .word = &THardwareReport::Miscellaneous}),
            OkButton({48, 19, 54, 21}),
            CancelButton({54, 19, 62, 21}, "~A~bb."),
            ToggleButton({62, 19, 72, 21}),
        }),
        .titles = kShortToggleTitles,
    };
    return def;
}

void RunHardwareReport(TProgram& app, TRunState& state) {
    RunStandardOpener(app, HardwareReportDef(), state);
}
