// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <iterator>

struct TOptionDialogDef;
using TOptionDialogDefFn = const TOptionDialogDef& (*)();

// The definitions of the option dialogs, each made once on first use.
const TOptionDialogDef& HardwareReportDef();
const TOptionDialogDef& PnpReportDef();
const TOptionDialogDef& PortDiagnosisDef();
const TOptionDialogDef& MemoryReportDef();
const TOptionDialogDef& DriveReportDef();
const TOptionDialogDef& SoftwareReportDef();
const TOptionDialogDef& BenchmarkReportDef();
const TOptionDialogDef& ConfigFilesReportDef();
const TOptionDialogDef& MiscReportDef();
const TOptionDialogDef& GraphicsOptionsDef();
const TOptionDialogDef& ProcessorOptionsDef();
const TOptionDialogDef& InterruptOptionsDef();
const TOptionDialogDef& PortOptionsDef();
const TOptionDialogDef& OtherOptionsDef();

// Whether two definitions are one. Decided on the functions as template
// arguments: comparing their addresses is no constant expression in every
// build.
template <TOptionDialogDefFn a, TOptionDialogDefFn b>
inline constexpr bool kSameDialog = false;
template <TOptionDialogDefFn a>
inline constexpr bool kSameDialog<a, a> = true;

template <TOptionDialogDefFn... defs>
struct TOptionDialogList {
    static constexpr TOptionDialogDefFn Defs[] = {defs...};
    static constexpr size_t Count = sizeof...(defs);

    // The place of def in the list, or Count when it is not listed.
    template <TOptionDialogDefFn def>
    static constexpr size_t IndexOf() {
        size_t i = 0;
        size_t at = Count;
        ((at == Count && kSameDialog<def, defs> ? at = i : 0, ++i), ...);
        return at;
    }

    static constexpr bool EachOnce() {
        size_t i = 0;
        bool once = true;
        ((once = once && IndexOf<defs>() == i++), ...);
        return once;
    }
};

// Every option dialog, each once. A dialog's place in this list is its
// entry of the run's toggle flags; whatever looks at all options (the
// coverage test, a search over the options) walks kOptionDialogs. An opener
// can only open a dialog listed here (NewOptionDialog checks it when it
// compiles).
using TOptionDialogs =
    TOptionDialogList<HardwareReportDef, PnpReportDef, PortDiagnosisDef, MemoryReportDef,
                      DriveReportDef, SoftwareReportDef, BenchmarkReportDef, ConfigFilesReportDef,
                      MiscReportDef, GraphicsOptionsDef, ProcessorOptionsDef, InterruptOptionsDef,
                      PortOptionsDef, OtherOptionsDef>;
static_assert(TOptionDialogs::EachOnce(), "an option dialog is listed twice");

inline constexpr const auto& kOptionDialogs = TOptionDialogs::Defs;
inline constexpr size_t kOptionDialogCount = TOptionDialogs::Count;
