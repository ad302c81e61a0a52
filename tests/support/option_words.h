#pragma once

#include <array>
#include <cstdint>

#include "config/settings.h"

// Every 16-bit option word of a record, in record order, for tests that set
// them all at once.
inline std::array<uint16_t*, 26> OptionWords(TSettings& s) {
    THardwareReport& h = s.HardwareReport;
    return {&s.GraphicsOpts,
            &s.ProcessorOpts,
            &s.InterruptOpts,
            &s.PortOpts,
            &s.OtherOpts,
            &s.PnpReport,
            &s.ComDiag,
            &s.LptDiag,
            &s.ReportOverview,
            &h.Mainboard,
            &h.Bios,
            &h.Cmos,
            &h.BusSystems,
            &h.Graphics,
            &h.Ports,
            &h.InputDevices,
            &h.Network,
            &h.Miscellaneous,
            &s.MemoryReport,
            &s.DriveReport,
            &s.SoftwareReport,
            &s.BenchmarkReport,
            &s.SystemFilesReport,
            &s.ExtraFilesReport,
            &s.DumpReport,
            &s.OtherReport};
}
