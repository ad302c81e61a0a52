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

// Every option dialog, each once. A dialog's place in this list is its
// entry of the run's toggle flags; whatever looks at all options (the
// coverage test, a search over the options) walks it. An opener can only
// open a dialog listed here (NewOptionDialog checks it when it compiles).
inline constexpr TOptionDialogDefFn kOptionDialogs[] = {
    HardwareReportDef, PnpReportDef,       PortDiagnosisDef,    MemoryReportDef,
    DriveReportDef,    SoftwareReportDef,  BenchmarkReportDef,  ConfigFilesReportDef,
    MiscReportDef,     GraphicsOptionsDef, ProcessorOptionsDef, InterruptOptionsDef,
    PortOptionsDef,    OtherOptionsDef,
};
inline constexpr size_t kOptionDialogCount = std::size(kOptionDialogs);

// The place of def in kOptionDialogs, or kOptionDialogCount when it is not
// listed.
constexpr size_t OptionDialogIndex(TOptionDialogDefFn def) {
    for (size_t i = 0; i < kOptionDialogCount; ++i)
        if (kOptionDialogs[i] == def)
            return i;
    return kOptionDialogCount;
}

// Whether a function is listed twice, which would give two dialogs one flag.
constexpr bool EachListedOnce() {
    for (size_t i = 0; i < kOptionDialogCount; ++i)
        if (OptionDialogIndex(kOptionDialogs[i]) != i)
            return false;
    return true;
}
static_assert(EachListedOnce(), "an option dialog is listed twice in kOptionDialogs");
