// SPDX-License-Identifier: MIT
// Figures of work that grows: the file dialog on directories of 10 to
// 1,000,000 entries beside dialog(1) --fselect, the start-up in such a
// directory, and reading INI files of 10 kB to 100 MB beside awk doing the
// same matching of each line's key. Every pair runs interleaved in the same
// run; the table gives minimum and median and the ratio of the medians.
// Figures only: nothing here fails.
//
//   scale_bench [--full] [--runs N] [--only dir|ini] [--work DIR] [--zux PATH]
//               [--dialog PATH] [--awk PATH]
//
// Without --full (or ZUX_BENCH_FULL=1) the 1,000,000-entry directory and the
// 100 MB files are left out; their rows say so.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "config/ini_layout.h"
#include "tests/support/term_session.h"

// Runs the program and its peers as child processes and measures them from outside: screen
// programs through a TTermSession, awk through posix_spawn, which is handed environ. main reads
// the options, picks a work directory and calls the two table functions in turn. Each of them
// prepares its input, starts the children inside one loop and collects their times in Series, from
// which it prints the rows. A negative time stands for a missing measurement: Series::Add drops
// it, and Fmt and Ratio turn it into "n/a".
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Options {
    bool Full = false;
    int Runs = 3;
    std::string Only;  // "dir" or "ini": that table alone
    std::string Work;
    std::string Zux;
    std::string Dialog = "/usr/bin/dialog";
    std::string Awk = "/usr/bin/awk";
};

double Ms(int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

// Reads the peak resident set from /proc, so the process must still be running: call this before
// StopSession. For "VmHWM:  5120 kB" it skips the six characters of the label, and strtol passes
// over the blanks and stops at " kB", giving 5120. Without such a line the result is -1.
long PeakKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// How long a peer may take before it is stopped and counted as slower.
constexpr int kPeerLimitMs = 10000;

// The measured times of one table cell. A failed run, passed in as -1, is left out and only makes
// the sample smaller. TimedOut is set by the caller, since a stopped peer adds no time to V.
struct Series {
    std::vector<double> V;
    bool TimedOut = false;
    void Add(double x) {
        if (x >= 0)
            V.push_back(x);
    }
    double Min() const { return V.empty() ? -1 : *std::min_element(V.begin(), V.end()); }
    double Median() const {
        if (V.empty())
            return -1;
        // Sorts a copy, so that V keeps the order of the runs. {5, 1, 3} gives 3; {9, 1, 5, 3}
        // gives (3 + 5) / 2 = 4.
        std::vector<double> s = V;
        std::sort(s.begin(), s.end());
        return s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2;
    }
};

std::string Fmt(double v, const char* fmt = "%.1f") {
    if (v < 0)
        return "n/a";
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

std::string MinMed(const Series& s) {
    // Shown only if no run finished within the limit. The text repeats kPeerLimitMs, so the two
    // must change together.
    if (s.V.empty() && s.TimedOut)
        return ">10000";
    return Fmt(s.Min(), "%.0f") + "/" + Fmt(s.Median(), "%.0f");
}

std::string Ratio(double a, double b) {
    // A zero divisor counts as missing too, so nothing is divided by zero. 30 and 20 give "1.50".
    return a < 0 || b <= 0 ? "n/a" : Fmt(a / b, "%.2f");
}

// A ratio to a peer that may have been stopped at the time limit.
std::string Ratio(const Series& ours, const Series& peer) {
    // The peer needed more than the limit, so dividing by the limit gives an upper bound: a median
    // of 250 ms prints as "<0.025".
    if (peer.V.empty() && peer.TimedOut && ours.Median() >= 0)
        return "<" + Fmt(ours.Median() / kPeerLimitMs, "%.3f");
    return Ratio(ours.Median(), peer.Median());
}

// Asks the program to end and gives it five seconds; after that SIGKILL, which no process can
// catch, ends it, so that a hung program does not stay beside the next run.
void StopSession(TTermSession& s) {
    s.Signal(SIGTERM);
    if (!s.WaitExit(5000, nullptr)) {
        s.Signal(SIGKILL);
        s.WaitExit(5000, nullptr);
    }
}

// Whether the screen shows a file of the listed directory.
bool ShowsAFile(const TTermSession& s) {
    const std::string screen = s.Screen();
    // The digit keeps interface words such as "Datei" from matching. GrowTo pads the numbers to
    // seven digits, so every index below 1,000,000 starts with the 0 looked for here, in either
    // case.
    return screen.find("atei0") != std::string::npos || screen.find("ATEI0") != std::string::npos;
}

// Time until the output has been quiet for a while, from `from`; called once
// the awaited screen is showing, so the rest of its frame comes at once. The
// pause is short because ZUX's clock ticks on the second: a longer one would
// now and then count the next tick as part of the frame (a tick within 150 ms
// of the frame's end added up to 150 ms to every run it fell in).
double UntilQuiet(TTermSession& s, int64_t from, int timeoutMs) {
    s.WaitQuiet(30, timeoutMs);
    return Ms(s.LastOutputNs() - from);
}

// ---- directories ---------------------------------------------------------

// Grows the directory to `count` files, mixed case as copies from DOS disks.
void GrowTo(const std::string& dir, long& have, long count) {
    // have belongs to the caller and carries on from one call to the next: going from 10 to 1000
    // creates only the files 10 to 999. The directory is never made smaller.
    for (; have < count; ++have) {
        char name[40];
        std::snprintf(name, sizeof name, have % 2 ? "DATEI%07ld.INI" : "datei%07ld.ini", have);
        const int fd = ::open((dir + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

struct ZuxDialogRun {
    double FirstFrameMs = -1;  // the start-up without ZENTROVA.INI
    double ListMs = -1;        // the key that opens the file dialog to the list on screen
    long PeakKb = -1;
    // Filled only if the run is asked to press keys.
    double EndMs = -1, PgDnMs = -1, TypeMs = -1;
};

// The reaction to one key: from sending it to the last byte of the repaint.
double KeyMs(TTermSession& s, const char* key, bool type = false) {
    // Lets earlier output run dry first, or its last bytes would pass for the reaction to this
    // key. The byte count is taken before the key is sent, so a quick answer cannot be missed.
    s.WaitQuiet(50, 2000);
    const size_t before = s.BytesReceived();
    const int64_t t = TTermSession::NowNs();
    if (type)
        s.Type(key);
    else
        s.Key(key);
    // A key that brings no output within five seconds has no figure.
    if (!s.WaitUntil([&] { return s.BytesReceived() > before; }, 5000))
        return -1;
    s.WaitQuiet(30, 5000);
    return Ms(s.LastOutputNs() - t);
}

// Starts the program in a directory without ZENTROVA.INI, waits for the message about it, and
// opens the file dialog from there. files tells whether a file name must be on screen before the
// list counts as shown; it has to be false for an empty directory, where none would ever appear. A
// step that fails leaves its own and the later fields at -1.
ZuxDialogRun RunZuxDialog(const Options& o, const std::string& dir, bool files, bool keys) {
    ZuxDialogRun r;
    TTermSession::Options so;
    so.Program = o.Zux;
    so.Cwd = dir;
    const int64_t start = TTermSession::NowNs();
    TTermSession s(so);
    if (!s.WaitForText("Fehlende Konfigurationsdatei", 60000))
        return r;
    r.FirstFrameMs = UntilQuiet(s, start, 10000);
    const int64_t t = TTermSession::NowNs();
    s.Type("d");  // "Nach ~D~atei browsen"
    if (!s.WaitUntil(
            [&] {
                // The text stops before the umlaut of the title, so plain ASCII is enough. The "
                // w" tells the title from the message "Fehlende Konfigurationsdatei", which was on
                // screen before.
                return s.Screen().find("Konfigurationsdatei w") != std::string::npos &&
                       (!files || ShowsAFile(s));
            },
            120000)) {
        StopSession(s);
        return r;
    }
    r.ListMs = UntilQuiet(s, t, 120000);
    // Read before the keys are pressed, so the figure covers the start-up and the listing but not
    // the moves in the list.
    r.PeakKb = PeakKb(s.Pid());
    if (keys) {
        s.Key("Tab");  // into the file list
        r.EndMs = KeyMs(s, "End");
        // Not measured: End has gone to the bottom, and PgDn needs rows below it to move to.
        KeyMs(s, "Home");
        r.PgDnMs = KeyMs(s, "PgDn");
        s.Key("Shift+Tab");  // back to the name field
        r.TypeMs = KeyMs(s, "x", true);
    }
    StopSession(s);
    return r;
}

// The result of one run with a single time; RunZuxIni uses it for the program itself as well.
// PeakKb stays -1 for awk, whose memory is not measured.
struct PeerRun {
    double Ms = -1;
    long PeakKb = -1;
    bool TimedOut = false;
};

PeerRun RunDialogFselect(const Options& o, const std::string& dir, bool files) {
    PeerRun r;
    TTermSession::Options so;
    so.Program = o.Dialog;
    // The slash at the end makes dialog list what is in the directory instead of taking its name
    // for a file to select.
    so.Args = {"--fselect", dir + "/", "20", "70"};
    so.Cwd = dir;
    const int64_t start = TTermSession::NowNs();
    TTermSession s(so);
    // It may set up the terminal first and then go quiet while it reads.
    if (!s.WaitUntil(
            [&] {
                // The heading alone may stand there before the entries are read, so a filled
                // directory must also show one of its files.
                return s.Screen().find("Directories") != std::string::npos &&
                       (!files || ShowsAFile(s));
            },
            120000)) {
        StopSession(s);
        return r;
    }
    r.Ms = UntilQuiet(s, start, 120000);
    r.PeakKb = PeakKb(s.Pid());
    StopSession(s);
    return r;
}

// ---- INI files -----------------------------------------------------------

enum class Kind { KeyLines, Comments, LongLine };

const char* KindName(Kind k) {
    return k == Kind::KeyLines ? "key lines" : k == Kind::Comments ? "comments" : "one long line";
}

void WriteIni(const std::string& path, Kind kind, size_t bytes) {
    std::string out = std::string(kHeaderPrefix) + "2.80\r\n";
    std::vector<std::string> lines;
    for (const TIniLine& l : IniLayout()) {
        if (kind == Kind::KeyLines && l.Kind == TLineKind::YesNo)
            lines.push_back(std::string(l.Text.AsWritten()) + (lines.size() % 3 ? "=Ja" : "=Nein"));
        if (kind == Kind::Comments && l.Kind == TLineKind::Comment)
            lines.push_back(std::string(l.Text.AsWritten()));
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << out;
    size_t written = out.size();
    if (kind == Kind::LongLine) {
        const std::string chunk(1 << 16, 'X');
        while (written < bytes) {
            const size_t n = std::min(chunk.size(), bytes - written);
            f.write(chunk.data(), static_cast<std::streamsize>(n));
            written += n;
        }
        f << "\r\n";
        return;
    }
    for (size_t i = 0; written < bytes; ++i) {
        const std::string& l = lines[i % lines.size()];
        f << l << "\r\n";
        written += l.size() + 2;
    }
}

// Needs a ZENTROVA.INI in the directory: the text waited for belongs to the screen that follows
// once the file has been read. The time therefore holds process start, reading and first drawing
// together.
PeerRun RunZuxIni(const Options& o, const std::string& dir) {
    PeerRun r;
    TTermSession::Options so;
    so.Program = o.Zux;
    so.Cwd = dir;
    const int64_t start = TTermSession::NowNs();
    TTermSession s(so);
    if (!s.WaitForText("Beenden mit Speichern", 60000))
        return r;
    r.Ms = UntilQuiet(s, start, 60000);
    r.PeakKb = PeakKb(s.Pid());
    StopSession(s);
    return r;
}

// awk doing what the reader does with each line: skip comments, take the
// text before the first "=", upper-case it and look it up among the keys.
// With `plain`, awk only counts the lines: the least any reader does.
PeerRun RunAwk(const Options& o, const std::string& keysFile, const std::string& ini, bool plain) {
    PeerRun r;
    // NR equals FNR only while awk reads its first file, so the keys are stored there and every
    // later line is matched against them. This is why keysFile must come before ini in the
    // arguments. For "Abc=Ja" index gives 4, and the three characters before it are looked up as
    // "ABC".
    const std::string program = plain
                                    ? "END { print NR }"
                                    : "NR == FNR { keys[$0]; next } "
                                      "substr($0, 1, 1) != \";\" { i = index($0, \"=\"); "
                                      "if (i > 0 && (toupper(substr($0, 1, i - 1)) in keys)) n++ } "
                                      "END { print n + 0 }";
    std::vector<std::string> args = {o.Awk, program};
    if (!plain)
        args.push_back(keysFile);
    args.push_back(ini);
    // These pointers lead into the strings of args, which must not change until the spawn is done.
    // The null pointer marks the end of the list.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Sends awk's count to /dev/null, so it does not land in the middle of the table.
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int64_t start = TTermSession::NowNs();
    // posix_spawn does not search PATH, so o.Awk has to be a path. It reports failure by a
    // non-zero return value, and the run then stays without a figure.
    if (posix_spawn(&pid, o.Awk.c_str(), &fa, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&fa);
        return r;
    }
    posix_spawn_file_actions_destroy(&fa);
    // mawk grows its record buffer slowly: a line of 100 MB takes it
    // minutes. Past the limit it counts as slower than that.
    int status = 0;
    // The limit is in nanoseconds: 10000 ms make 10,000,000,000, too much for 32 bits, hence the
    // 64-bit factor.
    const int64_t limit = start + int64_t{kPeerLimitMs} * 1000000;
    // With WNOHANG waitpid returns 0 while awk still runs. The pause of 200 microseconds between
    // two looks bounds the precision: the end is noticed about 0.2 ms late at worst, or more if
    // the machine is busy.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (TTermSession::NowNs() > limit) {
            kill(pid, SIGKILL);
            // Collects the killed process, so that no zombie is left.
            waitpid(pid, &status, 0);
            r.TimedOut = true;
            return r;
        }
        usleep(200);
    }
    r.Ms = Ms(TTermSession::NowNs() - start);
    return r;
}

// ---- tables --------------------------------------------------------------

void FileDialogTable(const Options& o, const fs::path& work) {
    // The sizes must rise, because GrowTo only adds files to the one directory that all rows
    // share.
    const std::vector<long> sizes = {10, 1000, 10000, 100000, 1000000};
    const std::string dir = (work / "dir").string();
    fs::create_directories(dir);
    long have = 0;

    // The empty directory: each program's baseline for memory per entry.
    long zuxBase = -1, dialogBase = -1;
    // Two runs each, of which the smaller peak is kept, to take some chance out of the value
    // subtracted in every row.
    for (int i = 0; i < 2; ++i) {
        const long z = RunZuxDialog(o, dir, false, false).PeakKb;
        const long d = RunDialogFselect(o, dir, false).PeakKb;
        zuxBase = zuxBase < 0 ? z : std::min(zuxBase, z);
        dialogBase = dialogBase < 0 ? d : std::min(dialogBase, d);
    }

    std::printf(
        "File dialog, list on screen (ZUX: start-up + key to the list; dialog --fselect: "
        "start to list), ms min/median\n");
    std::printf("%9s %12s %12s %7s | %8s %8s %7s | %6s %6s %6s\n", "entries", "ZUX", "dialog",
                "ratio", "ZUX B/e", "dlg B/e", "ratio", "End", "PgDn", "type");
    std::printf("%9s %12s %12s %7s | %8s %8s %7s | %6s %6s %6s\n", "", "", "", "goal", "", "",
                "<=1.2", "<5ms", "<5ms", "<5ms");
    std::vector<std::pair<long, Series>> startups;
    for (long n : sizes) {
        if (n > 100000 && !o.Full) {
            std::printf("%9ld   (with --full or ZUX_BENCH_FULL=1)\n", n);
            continue;
        }
        GrowTo(dir, have, n);
        const int runs = o.Runs;
        Series zux, peer, start, endMs, pgDn, type;
        long zuxPeak = -1, dialogPeak = -1;
        for (int i = 0; i < runs; ++i) {
            const ZuxDialogRun z = RunZuxDialog(o, dir, true, true);
            const PeerRun d = RunDialogFselect(o, dir, true);
            // Both parts must be there before they are added: -1 and 40 would make 39, which
            // Series could not tell from a real time.
            if (z.FirstFrameMs >= 0 && z.ListMs >= 0)
                zux.Add(z.FirstFrameMs + z.ListMs);
            start.Add(z.FirstFrameMs);
            peer.Add(d.Ms);
            endMs.Add(z.EndMs);
            pgDn.Add(z.PgDnMs);
            type.Add(z.TypeMs);
            // The highest peak of all runs counts, unlike the times, which are shown as minimum
            // and median.
            zuxPeak = std::max(zuxPeak, z.PeakKb);
            dialogPeak = std::max(dialogPeak, d.PeakKb);
        }
        startups.emplace_back(n, start);
        // Kilobytes over the empty directory, turned into bytes per entry: a peak of 30000 over a
        // base of 10000 with 100,000 entries is 20000 * 1024 / 100000 = 204.8.
        const double zPer =
            zuxPeak < 0 || zuxBase < 0 ? -1 : double(zuxPeak - zuxBase) * 1024.0 / double(n);
        const double dPer = dialogPeak < 0 || dialogBase < 0
                                ? -1
                                : double(dialogPeak - dialogBase) * 1024.0 / double(n);
        const char* goal = n == 100000 ? "<=0.5" : n == 1000000 ? "<=1.0" : "";
        // Below 10,000 entries the memory columns show "-", as small differences would swamp them:
        // 4 kB more or less over 10 entries is already about 410 bytes per entry.
        std::printf("%9ld %12s %12s %7s | %8s %8s %7s | %6s %6s %6s  %s\n", n, MinMed(zux).c_str(),
                    MinMed(peer).c_str(), Ratio(zux.Median(), peer.Median()).c_str(),
                    n >= 10000 ? Fmt(zPer, "%.0f").c_str() : "-",
                    n >= 10000 ? Fmt(dPer, "%.0f").c_str() : "-",
                    n >= 10000 ? Ratio(zPer, dPer).c_str() : "-",
                    Fmt(endMs.Median(), "%.1f").c_str(), Fmt(pgDn.Median(), "%.1f").c_str(),
                    Fmt(type.Median(), "%.1f").c_str(), goal);
        // Shows each row as soon as it is known, even if the output goes to a pipe or file.
        std::fflush(stdout);
    }
    std::printf(
        "  memory: peak resident set over the empty directory's (ZUX %.1f MB, dialog %.1f "
        "MB), per entry; ratio goal at 100,000\n\n",
        zuxBase / 1024.0, dialogBase / 1024.0);

    std::printf("Start-up without ZENTROVA.INI, first frame, ms min/median\n");
    std::printf("%9s %12s %14s\n", "entries", "ZUX", "x 10,000 case");
    double base = -1;
    // A pass of its own, because the rows for 10 and 1000 entries are printed before the one they
    // are compared with. If that row has no figure, base stays at -1 and the ratios read "n/a".
    for (const auto& [n, s] : startups)
        if (n == 10000)
            base = s.Median();
    for (const auto& [n, s] : startups)
        std::printf("%9ld %12s %14s%s\n", n, MinMed(s).c_str(), Ratio(s.Median(), base).c_str(),
                    n == 1000000 ? "  goal <=2" : "");
    if (!o.Full)
        std::printf("%9ld   (with --full or ZUX_BENCH_FULL=1)\n", 1000000L);
    std::printf("\n");
    fs::remove_all(dir);
}

void IniTable(const Options& o, const fs::path& work) {
    const fs::path dir = work / "ini";
    fs::create_directories(dir);
    const std::string keys = (work / "keys.txt").string();
    {
        // The upper-cased keys, as the reader compares them (CP437 bytes).
        std::ofstream k(keys, std::ios::binary);
        for (const TIniLine& l : IniKeyLines()) k << l.Text.UpperCase() << "\n";
    }
    std::printf(
        "INI reading: ZUX start-up to the first frame with the file as ZENTROVA.INI; awk "
        "matching each line's key (awk keys), and awk only counting lines (awk NR); ms "
        "min/median\n");
    std::printf("%-14s %8s %12s %12s %7s %12s %7s %9s\n", "file", "size", "ZUX", "awk keys",
                "ratio", "awk NR", "ratio", "ZUX peak");
    const std::vector<std::pair<const char*, size_t>> sizes = {
        {"10 kB", 10'000}, {"1 MB", 1'000'000}, {"10 MB", 10'000'000}, {"100 MB", 100'000'000}};
    for (Kind kind : {Kind::KeyLines, Kind::Comments, Kind::LongLine}) {
        for (const auto& [label, bytes] : sizes) {
            if (bytes > 10'000'000 && !o.Full) {
                std::printf("%-14s %8s   (with --full or ZUX_BENCH_FULL=1)\n", KindName(kind),
                            label);
                continue;
            }
            const std::string ini = (dir / "ZENTROVA.INI").string();
            WriteIni(ini, kind, bytes);
            Series zux, awk, awkPlain;
            long peak = -1;
            for (int i = 0; i < o.Runs; ++i) {
                const PeerRun z = RunZuxIni(o, dir.string());
                zux.Add(z.Ms);
                peak = std::max(peak, z.PeakKb);
                // Once over the limit, the row's figure is known.
                const PeerRun a = awk.TimedOut ? PeerRun{} : RunAwk(o, keys, ini, false);
                const PeerRun p = awkPlain.TimedOut ? PeerRun{} : RunAwk(o, keys, ini, true);
                awk.Add(a.Ms);
                awkPlain.Add(p.Ms);
                awk.TimedOut = awk.TimedOut || a.TimedOut;
                awkPlain.TimedOut = awkPlain.TimedOut || p.TimedOut;
            }
            const bool goal = kind == Kind::KeyLines && bytes == 10'000'000;
            std::printf("%-14s %8s %12s %12s %7s %12s %7s %7.1f MB%s\n", KindName(kind), label,
                        MinMed(zux).c_str(), MinMed(awk).c_str(), Ratio(zux, awk).c_str(),
                        MinMed(awkPlain).c_str(), Ratio(zux, awkPlain).c_str(), peak / 1024.0,
                        goal ? "  goal <=1.0" : "");
            std::fflush(stdout);
        }
    }
    std::printf("\n");
    fs::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
#ifdef ZUX_BINARY
    o.Zux = ZUX_BINARY;
#endif
    if (const char* f = std::getenv("ZUX_BENCH_FULL"); f != nullptr && std::string(f) == "1")
        o.Full = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--full")
            o.Full = true;
        else if (a == "--runs" && hasValue)
            o.Runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--only" && hasValue)
            o.Only = argv[++i];
        else if (a == "--work" && hasValue)
            o.Work = argv[++i];
        else if (a == "--zux" && hasValue)
            o.Zux = argv[++i];
        else if (a == "--dialog" && hasValue)
            o.Dialog = argv[++i];
        else if (a == "--awk" && hasValue)
            o.Awk = argv[++i];
    }
    if (o.Zux.empty() || !fs::exists(o.Zux)) {
        std::fprintf(stderr, "scale_bench: no zux binary (--zux PATH)\n");
        return 1;
    }
    // A memory file system, so the disk's speed does not enter the figures.
    fs::path base =
        o.Work.empty() ? (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path())
                       : fs::path(o.Work);
    const fs::path work = base / ("zux_scale_bench_" + std::to_string(getpid()));
    fs::create_directories(work);
    std::printf("Scale figures, %d interleaved runs per row, work in %s\n\n", o.Runs, base.c_str());
    if (o.Only != "ini")
        FileDialogTable(o, work);
    if (o.Only != "dir")
        IniTable(o, work);
    fs::remove_all(work);
    return 0;
}
