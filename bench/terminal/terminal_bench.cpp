// SPDX-License-Identifier: MIT
// Terminal figures of a full-screen program on an 80x25 pseudo terminal:
// idle cost with the clock running, first frame, bytes per toggled check box,
// Esc latency, resize repaint time and peak memory, printed as a table beside
// the same figures of dialog(1). Figures only: nothing here fails.
//
//   terminal_bench [--seconds N] [--zux PATH] [--demo PATH] [--dialog PATH]

#include <dirent.h>
#include <signal.h>
#include <vterm.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/term_session.h"

namespace {

namespace fs = std::filesystem;

struct Subject {
    std::string Name;
    std::string Program;
    std::vector<std::string> Args;
    std::string Cwd;
    std::vector<std::string> ToToggle;   // keys that put the focus on a check box
    std::vector<std::string> BeforeEsc;  // keys that open something Esc closes (a menu)
    std::vector<std::string> Quit;       // keys that end the program (empty: SIGTERM)
};

struct Figures {
    double WakeupsPerSecond = -1;
    double PreemptionsPerSecond = -1;
    double CpuPercent = -1;
    size_t FirstFrameBytes = 0;
    double FirstFrameMs = -1;
    int CellsPaintedTwice = -1;
    int CellsNeverPainted = -1;
    long ToggleBytes = -1;
    std::string ToggleSent;
    double EscMs = -1;
    double ResizeMs = -1;
    long StartRssKb = -1;  // on its first screen, the clock running
    long PeakRssKb = -1;
};

// Scheduler figures of every thread of a process.
struct ProcSample {
    long Switches = 0;     // voluntary context switches
    long Preemptions = 0;  // involuntary ones
    long long RunNs = 0;
};

std::optional<long> StatusField(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size() + 1, key + ":") == 0) {
            return std::stol(line.substr(key.size() + 1));
        }
    }
    return std::nullopt;
}

ProcSample Sample(pid_t pid) {
    ProcSample s;
    std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(taskDir.c_str());
    if (d == nullptr) {
        return s;
    }
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') {
            continue;
        }
        std::string t = taskDir + "/" + e->d_name;
        // A wake-up is a return from a wait: a voluntary switch. Involuntary
        // ones are preemptions of a running program by others and say more
        // about the machine's load; they are shown on their own.
        s.Switches += StatusField(t + "/status", "voluntary_ctxt_switches").value_or(0);
        s.Preemptions += StatusField(t + "/status", "nonvoluntary_ctxt_switches").value_or(0);
        std::ifstream sched(t + "/schedstat");
        long long run = 0;
        if (sched >> run) {
            s.RunNs += run;
        } else {
            // Without schedstat: utime + stime in clock ticks.
            std::ifstream stat(t + "/stat");
            std::string all((std::istreambuf_iterator<char>(stat)), {});
            std::istringstream rest(all.substr(all.rfind(')') + 2));
            std::string field;
            long long utime = 0, stime = 0;
            for (int i = 3; i <= 15 && rest >> field; ++i) {
                if (i == 14) {
                    utime = std::stoll(field);
                } else if (i == 15) {
                    stime = std::stoll(field);
                }
            }
            s.RunNs += (utime + stime) * 1000000000LL / sysconf(_SC_CLK_TCK);
        }
    }
    closedir(d);
    return s;
}

// Replays a byte stream into a second emulator that counts, per cell, how
// often a character was written to it and whether it was covered at all
// (written or erased).
struct PaintCount {
    int Cols, Rows;
    std::vector<int> Glyphs;
    std::vector<bool> Covered;
};

PaintCount CountPaints(const std::string& bytes, int cols, int rows) {
    PaintCount pc{cols, rows, std::vector<int>(cols * rows, 0),
                  std::vector<bool>(cols * rows, false)};
    VTerm* vt = vterm_new(rows, cols);
    vterm_set_utf8(vt, 1);
    VTermState* state = vterm_obtain_state(vt);
    VTermStateCallbacks cb{};
    cb.putglyph = [](VTermGlyphInfo* info, VTermPos pos, void* user) {
        auto* p = static_cast<PaintCount*>(user);
        for (int w = 0; w < info->width && pos.col + w < p->Cols; ++w) {
            int i = pos.row * p->Cols + pos.col + w;
            ++p->Glyphs[i];
            p->Covered[i] = true;
        }
        return 1;
    };
    cb.erase = [](VTermRect r, int, void* user) {
        auto* p = static_cast<PaintCount*>(user);
        for (int y = r.start_row; y < r.end_row; ++y) {
            for (int x = r.start_col; x < r.end_col; ++x) {
                p->Covered[y * p->Cols + x] = true;
            }
        }
        return 1;
    };
    vterm_state_set_callbacks(state, &cb, &pc);
    vterm_state_reset(state, 1);
    std::string expanded = TTermSession::TRepExpander().Filter(bytes.data(), bytes.size());
    vterm_input_write(vt, expanded.data(), expanded.size());
    vterm_free(vt);
    return pc;
}

double Ms(int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

// Returns right after the program's clock has ticked (or after two seconds
// without output, for a program without a clock), so that a measurement
// that follows has most of a second before the next tick.
void AfterTick(TTermSession& s) {
    int64_t until = TTermSession::NowNs() + 2100 * int64_t{1000000};
    for (int64_t now = TTermSession::NowNs(); now < until; now = TTermSession::NowNs()) {
        if (s.Pump(static_cast<int>((until - now) / 1000000) + 1)) {
            break;
        }
    }
    s.WaitQuiet(30, 2000);
}

Figures Measure(const Subject& subject, int idleSeconds) {
    Figures f;
    TTermSession::Options o;
    o.Program = subject.Program;
    o.Args = subject.Args;
    o.Cwd = subject.Cwd;
    int64_t start = TTermSession::NowNs();
    TTermSession s(o);

    // First frame: everything up to the first pause in the output.
    if (!s.WaitUntil([&] { return s.BytesReceived() > 0; }, 5000)) {
        std::fprintf(stderr, "%s: no output\n", subject.Name.c_str());
        return f;
    }
    s.WaitQuiet(60, 5000);
    std::string first = s.Raw();
    f.FirstFrameBytes = first.size();
    f.FirstFrameMs = Ms(s.LastOutputNs() - start);
    PaintCount pc = CountPaints(first, s.Cols(), s.Rows());
    f.CellsPaintedTwice = 0;
    f.CellsNeverPainted = 0;
    for (size_t i = 0; i < pc.Glyphs.size(); ++i) {
        f.CellsPaintedTwice += pc.Glyphs[i] > 1 ? 1 : 0;
        f.CellsNeverPainted += pc.Covered[i] ? 0 : 1;
    }

    // Idle: the program only keeps its clock going.
    s.WaitQuiet(500, 3000);
    ProcSample a = Sample(s.Pid());
    int64_t t0 = TTermSession::NowNs();
    int64_t until = t0 + int64_t{idleSeconds} * 1000000000;
    while (TTermSession::NowNs() < until) {
        s.Pump(static_cast<int>((until - TTermSession::NowNs()) / 1000000) + 1);
    }
    ProcSample b = Sample(s.Pid());
    double secs = static_cast<double>(TTermSession::NowNs() - t0) / 1e9;
    f.WakeupsPerSecond = static_cast<double>(b.Switches - a.Switches) / secs;
    f.PreemptionsPerSecond = static_cast<double>(b.Preemptions - a.Preemptions) / secs;
    f.CpuPercent = static_cast<double>(b.RunNs - a.RunNs) / (secs * 1e9) * 100.0;
    f.StartRssKb =
        StatusField("/proc/" + std::to_string(s.Pid()) + "/status", "VmRSS").value_or(-1);

    // One toggled check box, sent right after a clock tick so the next tick
    // cannot fall into the count.
    for (const std::string& k : subject.ToToggle) {
        s.Key(k);
        s.WaitQuiet(100, 2000);
    }
    AfterTick(s);
    std::string before = s.Screen();
    size_t bytesBefore = s.BytesReceived();
    s.Key("Space");
    s.WaitQuiet(150, 2000);
    if (s.Screen() != before) {
        f.ToggleBytes = static_cast<long>(s.BytesReceived() - bytesBefore);
        f.ToggleSent = s.Raw().substr(bytesBefore);
    }

    // Resize: from the size change to the last byte of the repaint.
    AfterTick(s);
    int64_t r0 = TTermSession::NowNs();
    size_t bytesAtResize = s.BytesReceived();
    s.Resize(100, 30);
    s.WaitQuiet(200, 3000);
    if (s.BytesReceived() > bytesAtResize) {
        f.ResizeMs = Ms(s.LastOutputNs() - r0);
    }
    s.Resize(80, 25);
    s.WaitQuiet(200, 3000);

    f.PeakRssKb = StatusField("/proc/" + std::to_string(s.Pid()) + "/status", "VmHWM").value_or(-1);

    for (const std::string& k : subject.Quit) {
        s.Key(k);
    }
    if (subject.Quit.empty() || !s.WaitExit(3000, nullptr)) {
        s.Signal(SIGTERM);
        s.WaitExit(3000, nullptr);
    }

    // A lone Esc, in a session of its own (it may end the program): from the
    // byte to the screen change it causes. Sent raw, as the harness' own Esc
    // key waits past the program's timeout.
    TTermSession e(o);
    e.WaitUntil([&] { return e.BytesReceived() > 0; }, 5000);
    e.WaitQuiet(100, 5000);
    for (const std::string& k : subject.BeforeEsc) {
        e.Key(k);
        e.WaitQuiet(100, 2000);
    }
    AfterTick(e);
    // The first byte it answers with (or its end, for a program that
    // leaves on Esc without a word) is the reaction.
    size_t bytesBeforeEsc = e.BytesReceived();
    int64_t e0 = TTermSession::NowNs();
    e.Send("\x1b");
    if (e.WaitUntil([&] { return e.BytesReceived() > bytesBeforeEsc || !e.Running(); }, 3000)) {
        f.EscMs = Ms(
            (e.BytesReceived() > bytesBeforeEsc ? e.LastOutputNs() : TTermSession::NowNs()) - e0);
    }
    return f;
}

std::string Fmt(double v, const char* fmt) {
    if (v < 0) {
        return "n/a";
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 10;
    std::string zux, demo, dialog = "/usr/bin/dialog";
#ifdef ZUX_BINARY
    zux = ZUX_BINARY;
#endif
#ifdef ZUX_DEMO_BINARY
    demo = ZUX_DEMO_BINARY;
#endif
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--seconds") {
            seconds = std::atoi(argv[i + 1]);
        } else if (a == "--zux") {
            zux = argv[i + 1];
        } else if (a == "--demo") {
            demo = argv[i + 1];
        } else if (a == "--dialog") {
            dialog = argv[i + 1];
        }
    }

    fs::path work = fs::temp_directory_path() / ("terminal_bench_" + std::to_string(getpid()));
    fs::create_directories(work);
    std::vector<Subject> subjects;
    if (!zux.empty() && fs::exists(zux)) {
        // A freshly created INI file, so ZUX starts on its empty desktop.
        {
            TTermSession::Options o;
            o.Program = zux;
            o.Cwd = work.string();
            TTermSession s(o);
            // Enter presses "Datei erstellen", the default button.
            if (s.WaitForText("Datei erstellen")) {
                s.Key("Enter");
                if (s.WaitForText("Standardwerte wurden gesetzt")) {
                    s.Key("Enter");
                    s.WaitQuiet(100);
                    s.Key("Alt+X");
                }
            }
            s.WaitExit(5000, nullptr);
        }
        // Optionen > Analyseoptionen > Grafikoptionen: focus on a check box.
        subjects.push_back(
            Subject{"zux", zux, {}, work.string(), {"F10", "Enter", "Alt+G"}, {"F10"}, {}});
        if (!fs::exists(work / "ZENTROVA.INI")) {
            std::fprintf(
                stderr, "zux: could not create ZENTROVA.INI; figures are of the start-up dialog\n");
        }
    }
    if (!demo.empty() && fs::exists(demo)) {
        subjects.push_back(Subject{"zux_demo", demo, {}, work.string(), {}, {"F10"}, {"Alt+X"}});
    }
    if (fs::exists(dialog)) {
        subjects.push_back(Subject{
            "dialog(1)",
            dialog,
            {"--checklist", "Optionen",  "20",        "60", "10",       "1",          "Grafik",
             "off",         "2",         "Prozessor", "on", "3",        "Interrupts", "off",
             "4",           "I/O-Ports", "off",       "5",  "Sonstige", "on"},
            work.string(),
            {},
            {},
            {}});
    }

    std::printf("Terminal figures at 80x25, TERM=xterm-256color, idle over %d s\n\n", seconds);
    std::printf("%-30s", "figure (target)");
    std::vector<Figures> all;
    for (const Subject& subj : subjects) {
        std::printf("%14s", subj.Name.c_str());
        std::fflush(stdout);
        all.push_back(Measure(subj, seconds));
    }
    std::printf("\n");
    auto row = [&](const char* label, auto get) {
        std::printf("%-30s", label);
        for (const Figures& f : all) {
            std::printf("%14s", get(f).c_str());
        }
        std::printf("\n");
    };
    row("idle wake-ups/s (<= 1.2)",
        [](const Figures& f) { return Fmt(f.WakeupsPerSecond, "%.2f"); });
    row("idle preemptions/s", [](const Figures& f) { return Fmt(f.PreemptionsPerSecond, "%.2f"); });
    row("idle CPU % (<= 0.05)", [](const Figures& f) { return Fmt(f.CpuPercent, "%.3f"); });
    row("first frame bytes (<= 5300)",
        [](const Figures& f) { return Fmt(static_cast<double>(f.FirstFrameBytes), "%.0f"); });
    row("first frame ms", [](const Figures& f) { return Fmt(f.FirstFrameMs, "%.1f"); });
    row("cells painted twice (0)",
        [](const Figures& f) { return Fmt(static_cast<double>(f.CellsPaintedTwice), "%.0f"); });
    row("cells never painted (0)",
        [](const Figures& f) { return Fmt(static_cast<double>(f.CellsNeverPainted), "%.0f"); });
    row("bytes per toggle (<= 12)",
        [](const Figures& f) { return Fmt(static_cast<double>(f.ToggleBytes), "%.0f"); });
    row("lone Esc to change ms (<= 25)", [](const Figures& f) { return Fmt(f.EscMs, "%.1f"); });
    row("resize repaint ms (<= 10)", [](const Figures& f) { return Fmt(f.ResizeMs, "%.1f"); });
    row("RSS at start MB (<= 3.4)", [](const Figures& f) {
        return Fmt(f.StartRssKb < 0 ? -1.0 : static_cast<double>(f.StartRssKb) / 1024.0, "%.2f");
    });
    row("peak RSS MB (<= 4.2)", [](const Figures& f) {
        return Fmt(f.PeakRssKb < 0 ? -1.0 : static_cast<double>(f.PeakRssKb) / 1024.0, "%.2f");
    });
    std::printf("\nbytes sent for the toggle:\n");
    for (size_t i = 0; i < all.size(); ++i) {
        std::string shown;
        for (unsigned char c : all[i].ToggleSent) {
            char buf[8];
            std::snprintf(buf, sizeof buf, c < 0x20 || c >= 0x7f ? "\\x%02x" : "%c", c);
            shown += buf;
        }
        std::printf("  %-10s %s\n", subjects[i].Name.c_str(), shown.c_str());
    }
    fs::remove_all(work);
    return 0;
}
