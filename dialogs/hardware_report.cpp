#include "dialogs/hardware_report.h"

#include <string>
#include <vector>

#include "dialogs/box_chars.h"
#include "dialogs/commands.h"
#include "dialogs/openers.h"
#include "dialogs/pnp_report.h"
#include "dialogs/port_diagnosis.h"

namespace {

// A cluster titled by its label, inside a box whose top line the label
// interrupts: corner piece, label, top line, bottom line, side pieces.
struct THardwareGroup {
    TRect cluster;
    TRect label;
    const char* labelText;
    std::vector<std::string> items;
    uint16_t THardwareReport::*word;
    TRect corner;
    TRect top;
    int topRun;
    TRect bottom;
    int bottomRun;
    int leftColumn;
    int rightColumn;
    int firstRow;
    int lastRow;
};

TDialogTable Group(const THardwareGroup& g) {
    return Table({
        CheckBoxes(g.cluster, g.items, HardwareWord(g.word)),
        Label(g.label, g.labelText),
        FrameText(g.corner, std::string(kBoxCorner)),
        FrameLine(g.top, "", g.topRun, kBoxTopRight),
        FrameLine(g.bottom, kBoxBottomLeft, g.bottomRun, kBoxBottomRight),
        Borders(g.firstRow, g.lastRow, g.leftColumn, g.rightColumn),
    });
}

// The two tables of the layout side by side: the cluster with its label,
// then its box (corner piece, top line and its run, bottom line and its run,
// side columns, first and last side row).
// clang-format off
const THardwareGroup kMainboard{
    {3, 2, 23, 5}, {4, 1, 14, 2}, "~M~ainboard",
    {"Mainboard", "Multiprozessor", "CPUID"}, &THardwareReport::Mainboard,
    {2, 1, 4, 2}, {15, 1, 24, 2}, 8, {2, 5, 24, 6}, 20, 2, 23, 2, 4};
const THardwareGroup kBios{
    {25, 2, 47, 7}, {26, 1, 31, 2}, "~B~IOS",
    {"BIOS", "BIOS-Modellbytes", "BIOS-Variablen", "BIOS-ID", "BIOS 2000-Test"},
    &THardwareReport::Bios,
    {24, 1, 26, 2}, {32, 1, 48, 2}, 15, {24, 7, 48, 8}, 22, 24, 47, 2, 6};
const THardwareGroup kCmos{
    {49, 2, 71, 5}, {50, 1, 55, 2}, "~C~MOS",
    {"CMOS-Setup   ", "CMOS-Statusreg.", "CMOS-Register"}, &THardwareReport::Cmos,
    {48, 1, 50, 2}, {56, 1, 72, 2}, 15, {48, 5, 72, 6}, 22, 48, 71, 2, 4};
const THardwareGroup kBusSystems{
    {3, 7, 23, 13}, {4, 6, 16, 7}, "B~u~s-Systeme",
    {"PCI", "PCI-Diagnose", "EISA", "MCA", "SMBUS", "Plug&Play"}, &THardwareReport::BusSystems,
    {2, 6, 4, 7}, {17, 6, 24, 7}, 6, {2, 13, 24, 14}, 20, 2, 23, 7, 12};
const THardwareGroup kGraphics{
    {25, 9, 47, 13}, {26, 8, 38, 9}, "~G~rafikkarte",
    {"Grafikkarte", "VESA", "VESA-DDC", "Frequenzmessung"}, &THardwareReport::Graphics,
    {24, 8, 26, 9}, {39, 8, 48, 9}, 8, {24, 13, 48, 14}, 22, 24, 47, 9, 12};
const THardwareGroup kPorts{
    {49, 7, 71, 12}, {50, 6, 65, 7}, "Schn~i~ttstellen",
    {"Schnittstellen", "EPP/ECP", "ISDN-CAPI", "Modem", "Fossil"}, &THardwareReport::Ports,
    {48, 6, 50, 7}, {66, 6, 72, 7}, 5, {48, 12, 72, 13}, 22, 48, 71, 7, 11};
// Its top line is two cells wider than its text; the Netzwerk group,
// inserted later, covers the two blank cells.
const THardwareGroup kInputDevices{
    {3, 17, 23, 20}, {4, 16, 18, 17}, "~E~ingabegeräte",
    {"Tastatur", "Maus", "Joystick"}, &THardwareReport::InputDevices,
    {2, 16, 4, 17}, {19, 16, 26, 17}, 4, {2, 20, 24, 21}, 20, 2, 23, 17, 19};
const THardwareGroup kNetwork{
    {25, 15, 47, 20}, {26, 14, 35, 15}, "Netz~w~erk",
    {"Netzwerküberblick", "IPX/SPX", "Novell Netware", "Netzwerksoftware", "Netzwerklaufwerke"},
    &THardwareReport::Network,
    {24, 14, 26, 15}, {36, 14, 48, 15}, 11, {24, 20, 48, 21}, 22, 24, 47, 15, 19};
const THardwareGroup kMiscellaneous{
    {49, 14, 71, 18}, {50, 13, 60, 14}, "Sons~t~iges",
    {"Hardware-IRQ", "Software-IRQ", "I/O-Ports", "Soundkarte"}, &THardwareReport::Miscellaneous,
    {48, 13, 50, 14}, {61, 13, 72, 14}, 10, {48, 18, 72, 19}, 22, 48, 71, 14, 17};
// clang-format on

std::vector<TWordRef> AllNineWords() {
    std::vector<TWordRef> words;
    using TWord = uint16_t THardwareReport::*;
    for (TWord w : {&THardwareReport::Mainboard, &THardwareReport::Bios, &THardwareReport::Cmos,
                    &THardwareReport::BusSystems, &THardwareReport::Graphics,
                    &THardwareReport::Ports, &THardwareReport::InputDevices,
                    &THardwareReport::Network, &THardwareReport::Miscellaneous})
        words.push_back(HardwareWord(w));
    return words;
}

}  // namespace

const TOptionDialogDef& HardwareReportDef() {
    static const TOptionDialogDef def{
        1,
        "Hardwaremenü",
        {1, 0, 75, 22},
        Table({
            Group(kMainboard),
            Group(kBios),
            Group(kCmos),
            Group(kBusSystems),
            Button({1, 14, 8, 16}, "~P~nP", cmPnpOptions),
            Button({8, 14, 23, 16}, "Port-~D~iag.", cmPortDiagnosis),
            Group(kGraphics),
            Group(kPorts),
            Group(kInputDevices),
            Group(kNetwork),
            Group(kMiscellaneous),
            OkButton({48, 19, 54, 21}),
            CancelButton({54, 19, 62, 21}, "~A~bb."),
            ToggleButton({62, 19, 72, 21}),
        }),
        AllNineWords(),
        {},
        kShortToggleTitles,
    };
    return def;
}

THardwareReportDialog::THardwareReportDialog(TRunState& state)
    : TOptionDialog(HardwareReportDef(), state) {}

void THardwareReportDialog::HandleEvent(TEvent& event) {
    TOptionDialog::HandleEvent(event);
    if (event.what != evCommand)
        return;
    TProgram* app = Program();
    if (app == nullptr)
        return;
    if (event.message.command == cmPnpOptions)
        RunPnpReport(*app, State());
    else if (event.message.command == cmPortDiagnosis)
        RunPortDiagnosis(*app, State());
}

void RunHardwareReport(TProgram& app, TRunState& state) {
    RunStandardOpener(app, std::make_unique<THardwareReportDialog>(state));
}
