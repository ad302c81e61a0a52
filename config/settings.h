// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Maximum lengths of the record's texts, in characters (code page 437 bytes).
inline constexpr size_t kTextMax = 255;
inline constexpr size_t kPortAddrMax = 4;
inline constexpr size_t kDumpRangeMax = 14;
inline constexpr size_t kFileNameCount = 10;

inline constexpr std::string_view IniVersion = "2.80";
inline constexpr std::string_view kPortPlaceholder = "XXXX";
inline constexpr std::string_view kDumpPlaceholder = "XXXX,XXXX-XXXX";

// Assigning a longer value keeps its leading characters.
void AssignText(std::string& field, std::string_view value, size_t maxChars);

struct THardwareReport {
    uint16_t Mainboard = 0;
    uint16_t Bios = 0;
    uint16_t Cmos = 0;
    uint16_t BusSystems = 0;
    uint16_t Graphics = 0;
    uint16_t Ports = 0;
    uint16_t InputDevices = 0;
    uint16_t Network = 0;
    uint16_t Miscellaneous = 0;
    friend bool operator==(const THardwareReport&, const THardwareReport&) = default;
};

// Every value of the INI file. Texts hold code page 437 bytes, except
// IniPath, which is a path in the OS's encoding, kept at full length.
struct TSettings {
    std::string IniPath;
    uint16_t GraphicsOpts = 0;
    uint16_t ScreenModeLimit = 0;  // 0, 1 or 2; the file carries the value plus one
    uint16_t ProcessorOpts = 0;
    uint16_t InterruptOpts = 0;
    uint16_t PortOpts = 0;
    uint16_t OtherOpts = 0;
    uint16_t PnpReport = 0;
    uint16_t ComDiag = 0;
    std::string ComXAddr;  // at most kPortAddrMax
    uint16_t LptDiag = 0;
    std::string LptXAddr;  // at most kPortAddrMax
    std::array<std::string, kFileNameCount>
        ExtraFileNames;  // entry n at index n-1, at most kTextMax
    uint16_t ReportOverview = 0;
    THardwareReport HardwareReport;
    uint16_t MemoryReport = 0;
    uint16_t DriveReport = 0;
    uint16_t SoftwareReport = 0;
    uint16_t BenchmarkReport = 0;
    uint16_t SystemFilesReport = 0;
    uint16_t ExtraFilesReport = 0;
    uint16_t DumpReport = 0;
    std::string CustomDump;  // at most kDumpRangeMax
    uint16_t OtherReport = 0;
    std::string ComXAddrKept;    // at most kTextMax
    std::string LptXAddrKept;    // at most kTextMax
    std::string CustomDumpKept;  // at most kTextMax

    friend bool operator==(const TSettings&, const TSettings&) = default;
};

void ClearSettings(TSettings& s);
// The defaults of "Datei erstellen", from the tables in option_words.h.
void SetDefaults(TSettings& s);

uint16_t SetBit(uint16_t w, unsigned k);
uint16_t ClearBit(uint16_t w, unsigned k);
bool TestBit(uint16_t w, unsigned k);
