#pragma once

#include <string>

#include "config/ini_io.h"
#include "config/settings.h"
#include "tests/support/fake_ini_ui.h"

// The record with every field set to a value of its own, neither cleared nor
// default, so that a value read from the wrong field or in the wrong order,
// or one that is lost on the way, shows.
inline TSettings DistinctRecord() {
    TSettings s;
    s.IniPath = "/home/anna/Zentrova.ini";
    s.GraphicsOpts = 0x0101;
    s.ScreenModeLimit = 2;
    s.ProcessorOpts = 0x0102;
    s.InterruptOpts = 0x0103;
    s.PortOpts = 0x0104;
    s.OtherOpts = 0x0105;
    s.PnpReport = 0x0106;
    s.ComDiag = 0x0107;
    s.ComXAddr = "03F8";
    s.LptXAddr = "0378";
    s.LptDiag = 0x0108;
    for (size_t n = 1; n <= kFileNameCount; ++n) s.ExtraFileNames[n - 1] = "F" + std::to_string(n);
    s.ReportOverview = 0x0109;
    s.HardwareReport = {0x0201, 0x0202, 0x0203, 0x0204, 0x0205, 0x0206, 0x0207, 0x0208, 0x0209};
    s.MemoryReport = 0x0301;
    s.DriveReport = 0x0302;
    s.SoftwareReport = 0x0303;
    s.BenchmarkReport = 0x0304;
    s.SystemFilesReport = 0x0305;
    s.ExtraFilesReport = 0x0306;
    s.DumpReport = 0x0307;
    s.CustomDump = "C000,0000-7FFF";
    s.OtherReport = 0x0308;
    s.ComXAddrKept = "02E8";
    s.LptXAddrKept = "0278";
    s.CustomDumpKept = "D000,0000-0100";
    return s;
}

// The record after "Datei erstellen": the defaults, IniPath at iniPath.
inline TSettings DefaultRecord(const std::string& iniPath = {}) {
    TSettings s;
    SetDefaults(s);
    s.IniPath = iniPath;
    return s;
}

// Writes the file the program's own writer makes of s to path (s's IniPath
// is replaced by path); false when the save failed.
inline bool WriteRecord(TSettings s, const std::string& path) {
    s.IniPath = path;
    TFakeIniUi ui;
    return static_cast<bool>(WriteIniFile(ui, s));
}
