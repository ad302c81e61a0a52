// SPDX-License-Identifier: MIT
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
    // One row per item: three items at {3, 2, 23, 5} fill rows 2 to 4, and the box around them
    // takes columns 2 and 23 and rows 1 and 5.
    TRect Cluster{};
    std::string Label{};
    std::vector<std::string> Items{};
    // A member of THardwareReport, not of TSettings. The groups below each name a different one,
    // so no two clusters share a word.
    uint16_t THardwareReport::*Word = nullptr;
    // With 2, the top line over the cluster at {3, 17, 23, 20} has its right bound at 26 instead
    // of 24; the blanks at columns 24 and 25 fall on the left side and the cluster of the group
    // beside it.
    int TopSpill = 0;
};

TDialogTable Group(THardwareGroup g) {
    // Inside is left out, so Boxed takes it from the cluster's bounds. Items and Label are
    // separate members, so the two moves do not depend on the order of evaluation.
    return Boxed(CheckBoxes(g.Cluster, std::move(g.Items), TWordField(g.Word)),
                 {.Label = std::move(g.Label), .TopSpill = g.TopSpill});
}

}  // namespace

const TOptionDialogDef& HardwareReportDef() {
    // The opener rows store the run and definition functions of the sub-dialogs without calling
    // them, so building this table builds no other dialog.
    static const TOptionDialogDef def{
        .Title = "Hardwaremenü",
        .Bounds = {1, 0, 75, 22},
        .Controls = Table({
            Group({.Cluster = {3, 2, 23, 5},
                   .Label = "~M~ainboard",
                   .Items = {"Mainboard", "Multiprozessor", "CPUID"},
                   .Word = &THardwareReport::Mainboard}),
            Group({.Cluster = {25, 2, 47, 7},
                   .Label = "~B~IOS",
                   .Items = {"BIOS", "BIOS-Modellbytes", "BIOS-Variablen", "BIOS-ID",
                             "BIOS 2000-Test"},
                   .Word = &THardwareReport::Bios}),
            Group({.Cluster = {49, 2, 71, 5},
                   .Label = "~C~MOS",
                   .Items = {"CMOS-Setup   ", "CMOS-Statusreg.", "CMOS-Register"},
                   .Word = &THardwareReport::Cmos}),
            Group({.Cluster = {3, 7, 23, 13},
                   .Label = "B~u~s-Systeme",
                   .Items = {"PCI", "PCI-Diagnose", "EISA", "MCA", "SMBUS", "Plug&Play"},
                   .Word = &THardwareReport::BusSystems}),
            OpenerButton({1, 14, 8, 16}, "~P~nP", cmPnpOptions, RunPnpReport, PnpReportDef),
            OpenerButton({8, 14, 23, 16}, "Port-~D~iag.", cmPortDiagnosis, RunPortDiagnosis,
                         PortDiagnosisDef),
            Group({.Cluster = {25, 9, 47, 13},
                   .Label = "~G~rafikkarte",
                   .Items = {"Grafikkarte", "VESA", "VESA-DDC", "Frequenzmessung"},
                   .Word = &THardwareReport::Graphics}),
            Group({.Cluster = {49, 7, 71, 12},
                   .Label = "Schn~i~ttstellen",
                   .Items = {"Schnittstellen", "EPP/ECP", "ISDN-CAPI", "Modem", "Fossil"},
                   .Word = &THardwareReport::Ports}),
            // Its top line is two cells wider than the box; the Netzwerk
            // group, inserted later, covers the two blank cells.
            Group({.Cluster = {3, 17, 23, 20},
                   .Label = "~E~ingabegeräte",
                   .Items = {"Tastatur", "Maus", "Joystick"},
                   .Word = &THardwareReport::InputDevices,
                   .TopSpill = 2}),
            Group({.Cluster = {25, 15, 47, 20},
                   .Label = "Netz~w~erk",
                   .Items = {"Netzwerküberblick", "IPX/SPX", "Novell Netware", "Netzwerksoftware",
                             "Netzwerklaufwerke"},
                   .Word = &THardwareReport::Network}),
            Group({.Cluster = {49, 14, 71, 18},
                   .Label = "Sons~t~iges",
                   .Items = {"Hardware-IRQ", "Software-IRQ", "I/O-Ports", "Soundkarte"},
                   .Word = &THardwareReport::Miscellaneous}),
            OkButton({48, 19, 54, 21}),
            CancelButton({54, 19, 62, 21}, "~A~bb."),
            ToggleButton({62, 19, 72, 21}),
        }),
        .Titles = kShortToggleTitles,
    };
    return def;
}

void RunHardwareReport(TProgram& app, TRunState& state) {
    RunStandardOpener(app, NewOptionDialog<HardwareReportDef>(state));
}
