// SPDX-License-Identifier: MIT
// Lists a directory of many files the way the INI file dialog does when it
// opens, and prints how long that takes.
//
//   filedialog_bench [count]     (default 100000)

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ini_file_dialog.h"
#include "tui/core/canvas.h"
#include "tui/core/cell.h"
#include "tui/filedialog/directory_reader.h"
#include "tui/filedialog/file_list.h"

namespace {

// Uses the steady clock, so a change of the system time during a run cannot distort a figure.
double Millis(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number gives 0: the loop below then creates nothing and an empty
    // directory is listed.
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    std::string base = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    std::string patternText = base + "/zux_fd_bench_XXXXXX";
    // mkdtemp replaces the X's in place, so it needs this writable buffer, and patternText must
    // outlive the pointer.
    char* pattern = patternText.data();
    if (mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    // The closing slash lets file names be appended directly.
    const std::string dir = std::string(pattern) + "/";

    auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < count; ++i) {
        // Mixed case, as copies from DOS disks come.
        char name[32];
        // 0 gives datei000000.ini and 1 gives DATEI000001.INI; the running number keeps names
        // distinct even when case is ignored.
        std::snprintf(name, sizeof name, i % 2 ? "DATEI%06ld.INI" : "datei%06ld.ini", i);
        int fd = open((dir + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            std::perror("open");
            return 1;
        }
        // Closed at once, so a large count does not run into the limit on open descriptors.
        close(fd);
    }
    std::printf("created %ld files in %.0f ms\n", count, Millis(start));

    start = std::chrono::steady_clock::now();
    TDirectoryListing listing = ReadDirectory(dir, "*.INI", TFileDialog::kDefaultMaxEntries);
    std::printf("ReadDirectory: %zu entries in %.1f ms%s\n", listing.Entries.size(), Millis(start),
                listing.Status == TReadStatus::TooMany ? " (cut: \"Zu viele Dateien.\")" : "");

    // The dialog is given a mask without a directory, so the working directory is switched first,
    // outside the timed part.
    std::filesystem::current_path(dir);
    start = std::chrono::steady_clock::now();
    TIniFileDialog dialog("*.INI", "Konfigurationsdatei wählen", "Datei~n~ame:", 100);
    TScreenBuffer screen(80, 25);
    TCanvas canvas(screen, TPoint{0, 0}, TRect(0, 0, 80, 25));
    dialog.Draw(canvas);
    // Taken before the printf, so that fetching the entry count stays out of the figure.
    const double opened = Millis(start);
    std::printf("dialog opened (listed, sorted, drawn): %zu entries in %.1f ms\n",
                dialog.FileList()->Entries().size(), opened);

    // Leaves the directory before deleting it; with ec, a failed removal is ignored instead of
    // throwing.
    std::filesystem::current_path("/");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
