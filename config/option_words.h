// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "config/fields.h"
#include "config/settings.h"

// The option words of the record, in record order, with what "Datei
// erstellen" and the conversion of an old file put into them. Every word of
// the record is here once; SetDefaults and the tests' records are made from
// this table, and a test ties it to the layout's key lines.
struct TOptionWord {
    TWordField Word;
    uint16_t Default = 0;
    // The default's bits are added to what the word holds instead of
    // replacing it: a probe the user already enabled stays on.
    bool AddsBits = false;
};

inline constexpr uint16_t kAllBits = 0xFFFF;

constexpr uint16_t Bits(std::initializer_list<unsigned> bits) {
    uint16_t word = 0;
    for (unsigned k : bits) word = static_cast<uint16_t>(word | (1u << k));
    return word;
}

// clang-format off
inline constexpr TOptionWord kOptionWords[] = {
    {TWordField(&TSettings::GraphicsOpts), kAllBits},
    {TWordField(&TSettings::ProcessorOpts), kAllBits},
    {TWordField(&TSettings::InterruptOpts), kAllBits},
    {TWordField(&TSettings::PortOpts), kAllBits},
    {TWordField(&TSettings::OtherOpts), Bits({0, 1, 3, 6, 7, 8, 10, 11, 12, 13}), true},
    {TWordField(&TSettings::PnpReport), kAllBits},
    {TWordField(&TSettings::ComDiag), kAllBits},
    {TWordField(&TSettings::LptDiag), kAllBits},
    {TWordField(&TSettings::ReportOverview), kAllBits},
    {TWordField(&THardwareReport::Mainboard), kAllBits},
    {TWordField(&THardwareReport::Bios), Bits({0, 1, 2, 3}), true},
    {TWordField(&THardwareReport::Cmos), kAllBits},
    {TWordField(&THardwareReport::BusSystems), kAllBits},
    {TWordField(&THardwareReport::Graphics), Bits({0, 1, 2}), true},
    {TWordField(&THardwareReport::Ports), kAllBits},
    {TWordField(&THardwareReport::InputDevices), kAllBits},
    {TWordField(&THardwareReport::Network), kAllBits},
    {TWordField(&THardwareReport::Miscellaneous), kAllBits},
    {TWordField(&TSettings::MemoryReport), kAllBits},
    {TWordField(&TSettings::DriveReport), kAllBits},
    {TWordField(&TSettings::SoftwareReport), kAllBits},
    {TWordField(&TSettings::BenchmarkReport), kAllBits},
    {TWordField(&TSettings::SystemFilesReport), kAllBits},
    {TWordField(&TSettings::ExtraFilesReport), kAllBits},
    {TWordField(&TSettings::DumpReport), 0},
    {TWordField(&TSettings::OtherReport), kAllBits},
};
// clang-format on

// The texts' defaults: the address lines and their kept texts hold the
// placeholder, the file names are empty.
struct TTextDefault {
    TTextField Text;
    std::string_view Value;
};

inline constexpr TTextDefault kTextDefaults[] = {
    {TTextField(&TSettings::ComXAddr), kPortPlaceholder},
    {TTextField(&TSettings::ComXAddrKept), kPortPlaceholder},
    {TTextField(&TSettings::LptXAddr), kPortPlaceholder},
    {TTextField(&TSettings::LptXAddrKept), kPortPlaceholder},
    {TTextField(&TSettings::CustomDump), kDumpPlaceholder},
    {TTextField(&TSettings::CustomDumpKept), kDumpPlaceholder},
    {TTextField::FileName(1), ""},
    {TTextField::FileName(2), ""},
    {TTextField::FileName(3), ""},
    {TTextField::FileName(4), ""},
    {TTextField::FileName(5), ""},
    {TTextField::FileName(6), ""},
    {TTextField::FileName(7), ""},
    {TTextField::FileName(8), ""},
    {TTextField::FileName(9), ""},
    {TTextField::FileName(10), ""},
};
