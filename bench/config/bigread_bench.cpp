// SPDX-License-Identifier: MIT
// Reads big INI files of random lines and prints, per file, the time of
// ReadIniFile and the peak resident memory of the process that read it. Each
// file is read by a fresh process (this program run again with --read), so
// every figure is its own.
//
//   config_bigread_bench [DIR]   DIR: where the files go (default: a temp dir)

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "config/ini_format.h"
#include "config/ini_io.h"
#include "tests/support/fake_ini_ui.h"

namespace {

long PeakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// The best of three reads, so that a busy machine disturbs the figure less.
int ReadOnce(const char* path) {
    double best = -1;
    long boxes = 0;
    bool ok = true;
    for (int round = 0; round < 3; ++round) {
        TSettings s;
        s.IniPath = path;
        TFakeIniUi ui(true, false);  // answers like a user who only presses Enter
        const auto start = std::chrono::steady_clock::now();
        ok = ReadIniFile(ui, s) == TReadResult::Ok && ok;
        const auto end = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        best = best < 0 ? ms : std::min(best, ms);
        boxes = ui.Boxes();
    }
    std::printf("%.1f %ld %ld %d\n", best, PeakRssKb(), boxes, ok ? 1 : 0);
    return 0;
}

// Lines as a hand-edited file might hold them: real key lines, comments,
// variants, bad addresses, noise and overlong lines, with all three kinds of
// line end.
void WriteRandomLines(const std::string& path, size_t bytes, unsigned seed) {
    std::mt19937 rng(seed);
    TSettings defaults;
    SetDefaults(defaults);
    const std::string file = FormatIniFile(defaults);
    std::vector<std::string> realLines;
    for (size_t start = 0; start < file.size();) {
        const size_t end = file.find("\r\n", start);
        realLines.push_back(file.substr(start, end - start));
        start = end + 2;
    }
    realLines.erase(realLines.begin());  // no header: no question per file
    const char* variants[] = {"grafikkartenerkennung=y",     "PCI-Analyse = Ja",
                              "Diagnose COMX..=zz",          "Dump angepasst.=c000,0-fff",
                              "DATEINAME3..=c:\\config.sys", " Hardwarecache=Nein"};
    const char* ends[] = {"\r\n", "\n", "\r"};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string line;
    size_t written = 0;
    while (written < bytes) {
        const unsigned kind = rng() % 10;
        if (kind < 5) {
            line = realLines[rng() % realLines.size()];
        } else if (kind < 7) {
            line = variants[rng() % std::size(variants)];
        } else {
            line.assign(kind == 9 ? 256 + rng() % 2000 : rng() % 120, ' ');
            for (char& c : line) {
                do {
                    c = static_cast<char>(rng() % 256);
                } while (c == '\r' || c == '\n' || c == '\x1A');
            }
        }
        line += ends[rng() % 3];
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        written += line.size();
    }
}

// One line of 1 GiB of NUL bytes (a sparse file), then one real key line.
void WriteHugeLine(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string tail = "\r\nGrafikkartenerkennung=Ja\r\n";
    if (fd < 0 || pwrite(fd, tail.data(), tail.size(), off_t{1} << 30) < 0) {
        std::perror(path.c_str());
    }
    if (fd >= 0) {
        close(fd);
    }
}

struct TFigures {
    double Ms = -1;
    long PeakKb = -1;
    long Boxes = 0;
    int Ok = 0;
};

TFigures ReadInChild(const char* self, const std::string& path) {
    int pipeFds[2];
    TFigures figures;
    if (pipe(pipeFds) != 0) {
        return figures;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(self, self, "--read", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    char buffer[256] = {};
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer - 1);
    close(pipeFds[0]);
    waitpid(child, nullptr, 0);
    if (n > 0) {
        std::sscanf(buffer, "%lf %ld %ld %d", &figures.Ms, &figures.PeakKb, &figures.Boxes,
                    &figures.Ok);
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--read") == 0) {
        return ReadOnce(argv[2]);
    }
    std::string dir;
    bool ownDir = false;
    if (argc >= 2) {
        dir = argv[1];
    } else {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zux-bigread-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            return 1;
        }
        dir = pattern;
        ownDir = true;
    }
    const char* self = "/proc/self/exe";
    char selfPath[4096] = {};
    if (readlink(self, selfPath, sizeof selfPath - 1) > 0) {
        self = selfPath;
    }

    std::printf("%-28s %10s %10s %12s %8s\n", "file", "MB", "ms", "peak RSS KB", "boxes");
    const std::string empty = dir + "/empty.ini";
    std::ofstream(empty).close();
    const TFigures base = ReadInChild(self, empty);
    std::printf("%-28s %10.1f %10.1f %12ld %8ld\n", "empty (process baseline)", 0.0, base.Ms,
                base.PeakKb, base.Boxes);

    std::vector<std::pair<size_t, TFigures>> sized;
    for (size_t mb : {10, 100}) {
        const std::string path = dir + "/random-" + std::to_string(mb) + "mb.ini";
        WriteRandomLines(path, mb << 20, static_cast<unsigned>(mb));
        const TFigures f = ReadInChild(self, path);
        std::printf("%-28s %10zu %10.1f %12ld %8ld\n",
                    ("random lines, " + std::to_string(mb) + " MB").c_str(), mb, f.Ms, f.PeakKb,
                    f.Boxes);
        sized.emplace_back(mb, f);
        std::filesystem::remove(path);
    }
    const std::string huge = dir + "/one-line-1gb.ini";
    WriteHugeLine(huge);
    const TFigures h = ReadInChild(self, huge);
    std::printf("%-28s %10d %10.1f %12ld %8ld\n", "one line of 1 GiB (sparse)", 1024, h.Ms,
                h.PeakKb, h.Boxes);
    std::filesystem::remove(huge);

    if (sized.size() == 2 && sized[0].second.Ms > 0) {
        std::printf("time 100 MB / 10 MB: %.2f\n", sized[1].second.Ms / sized[0].second.Ms);
    }
    if (ownDir) {
        std::filesystem::remove_all(dir);
    }
    return 0;
}
