#include "config/settings.h"

#include <initializer_list>

void AssignText(std::string& field, std::string_view value, size_t maxChars) {
    field.assign(value.substr(0, maxChars));
}

void ClearSettings(TSettings& s) {
    std::string path = std::move(s.IniPath);
    s = TSettings{};
    s.IniPath = std::move(path);
}

namespace {

constexpr uint16_t kAllBits = 0xFFFF;

uint16_t WithBits(uint16_t word, std::initializer_list<unsigned> bits) {
    for (unsigned k : bits) {
        word = SetBit(word, k);
    }
    return word;
}

}  // namespace

void SetDefaults(TSettings& s) {
    s.GraphicsOpts = kAllBits;
    s.ProcessorOpts = kAllBits;
    s.InterruptOpts = kAllBits;
    s.PortOpts = kAllBits;
    // Bits are added, not assigned: a probe the user already enabled stays on.
    s.OtherOpts = WithBits(s.OtherOpts, {0, 1, 3, 6, 7, 8, 10, 11, 12, 13});
    s.ScreenModeLimit = 0;
    for (std::string& name : s.ExtraFileNames) {
        name.clear();
    }
    s.ReportOverview = kAllBits;
    s.PnpReport = kAllBits;

    THardwareReport& hw = s.HardwareReport;
    hw.Mainboard = kAllBits;
    hw.Cmos = kAllBits;
    hw.BusSystems = kAllBits;
    hw.Bios = WithBits(hw.Bios, {0, 1, 2, 3});
    hw.Graphics = WithBits(hw.Graphics, {0, 1, 2});
    hw.Ports = kAllBits;
    hw.InputDevices = kAllBits;
    hw.Network = kAllBits;
    hw.Miscellaneous = kAllBits;

    s.MemoryReport = kAllBits;
    s.DriveReport = kAllBits;
    s.SoftwareReport = kAllBits;
    s.BenchmarkReport = kAllBits;
    s.SystemFilesReport = kAllBits;
    s.ExtraFilesReport = kAllBits;
    s.DumpReport = 0;
    s.CustomDump = kDumpPlaceholder;
    s.CustomDumpKept = kDumpPlaceholder;
    s.OtherReport = kAllBits;
    s.ComDiag = kAllBits;
    s.LptDiag = kAllBits;
    s.ComXAddr = kPortPlaceholder;
    s.ComXAddrKept = kPortPlaceholder;
    s.LptXAddr = kPortPlaceholder;
    s.LptXAddrKept = kPortPlaceholder;
}

uint16_t SetBit(uint16_t w, unsigned k) {
    return static_cast<uint16_t>(w | (1u << (k % 16)));
}

uint16_t ClearBit(uint16_t w, unsigned k) {
    return static_cast<uint16_t>(w & ~(1u << (k % 16)));
}

bool TestBit(uint16_t w, unsigned k) {
    return (w >> (k % 16)) & 1u;
}
