// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "config/ini_format.h"
#include "config/ini_io.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/locked_save.h"

namespace {

class TScratchDir {
  public:
    // In memory where asked and possible: there the flushes cost nothing, so
    // what a save does besides waiting for the disk shows.
    explicit TScratchDir(bool inMemory = false) {
        const std::filesystem::path base = inMemory && std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "zux-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const char* name) const { return path_ + "/" + name; }
    bool Ok() const { return !path_.empty(); }

  private:
    std::string path_;
};

TSettings DefaultRecord(const std::string& path) {
    TSettings s;
    SetDefaults(s);
    s.IniPath = path;
    s.ComXAddr = s.ComXAddrKept = "03F8";
    s.ExtraFileNames[0] = "C:\\AUTOEXEC.BAT";
    return s;
}

void BM_FormatIniFile(benchmark::State& state) {
    const TSettings s = DefaultRecord("");
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatIniFile(s));
    }
}
BENCHMARK(BM_FormatIniFile);

// A whole save that changes the file, the writers' lock taken and given up
// each time: the backup (copy, fsync, rename), the
// temporary file (write, fsync) and the rename over the old file. One bit
// flips each time, so that every save has something to write.
void BM_WriteIniFile(benchmark::State& state) {
    TScratchDir dir(state.range(0) != 0);
    TSettings s = DefaultRecord(dir.File("ZENTROVA.INI"));
    TFakeIniUi ui(true, false);  // answers like a user who only presses Enter
    for (auto _ : state) {
        s.GraphicsOpts ^= 1;
        if (!dir.Ok() || !SaveLocked(ui, s)) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_WriteIniFile)->ArgName("in_memory")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same save without the cost of the writers' lock: the lock is taken
// once before the loop, as if no save had to wait for it or take it. The
// ratio of the two is what the lock adds to a save.
void BM_WriteIniFileLockTakenOnce(benchmark::State& state) {
    TScratchDir dir(state.range(0) != 0);
    TSettings s = DefaultRecord(dir.File("ZENTROVA.INI"));
    TFakeIniUi ui(true, false);
    if (!dir.Ok() || !SaveLocked(ui, s)) {
        state.SkipWithError("could not write the file");
        return;
    }
    const TSaveLock lock(s.IniPath);
    for (auto _ : state) {
        s.GraphicsOpts ^= 1;
        if (!dir.Ok() || !WriteIniFileLocked(lock, ui, s)) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_WriteIniFileLockTakenOnce)
    ->ArgName("in_memory")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// Taking and giving up the writers' lock alone.
void BM_SaveLock(benchmark::State& state) {
    TScratchDir dir(true);
    const std::string path = dir.File("ZENTROVA.INI");
    for (auto _ : state) {
        const TSaveLock lock(path);
        benchmark::DoNotOptimize(lock.Held());
    }
}
BENCHMARK(BM_SaveLock)->Unit(benchmark::kMicrosecond);

// A save that finds the same bytes on disk: read and compare, nothing written.
void BM_WriteIniFileUnchanged(benchmark::State& state) {
    TScratchDir dir;
    const TSettings s = DefaultRecord(dir.File("ZENTROVA.INI"));
    TFakeIniUi ui(true, false);
    if (!dir.Ok() || !SaveLocked(ui, s)) {
        state.SkipWithError("could not write the file");
        return;
    }
    for (auto _ : state) {
        if (SaveLocked(ui, s).Outcome != TSaveOutcome::Unchanged) {
            state.SkipWithError("the save wrote something");
            break;
        }
    }
}
BENCHMARK(BM_WriteIniFileUnchanged)->Unit(benchmark::kMicrosecond);

void BM_ReadIniFile(benchmark::State& state) {
    TScratchDir dir;
    TSettings s = DefaultRecord(dir.File("ZENTROVA.INI"));
    TFakeIniUi ui(true, false);  // answers like a user who only presses Enter
    if (!dir.Ok() || !SaveLocked(ui, s)) {
        state.SkipWithError("could not write the file");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadIniFile(ui, s));
    }
}
BENCHMARK(BM_ReadIniFile)->Unit(benchmark::kMicrosecond);

}  // namespace
