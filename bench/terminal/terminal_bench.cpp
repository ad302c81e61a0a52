// SPDX-License-Identifier: MIT
// Terminal figures of a full-screen program on an 80x25 pseudo terminal:
// idle cost with the clock running, first frame, bytes per toggled check box
// (on xterm-256color, xterm and the linux console), Esc latency, resize
// repaint time, private and resident memory, printed as a table beside the
// same figures of dialog(1) with ZUX's ratio to it. Figures only: nothing
// here fails.
//
//   terminal_bench [--seconds N] [--zux PATH] [--demo PATH] [--dialog PATH]
//                  [--start-only 1]   (only the start-up figures, quickly)

#include <dirent.h>
#include <signal.h>
#include <vterm.h>

#include <algorithm>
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

// What xterm answers to the version query (XTVERSION) the moment it reads it;
// its answer to the device attributes that follow comes from the emulator.
constexpr const char* kXtermVersion = "\x1bP>|XTerm(379)\x1b\\";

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
    // The same where the terminal answers the version query as xterm does.
    // The answer may come after the first frame: the median, and the
    // largest, which is one drawn without it.
    double AnsweredFirstFrameBytes = -1;
    double LargestAnsweredFirstFrameBytes = -1;
    double AnsweredFirstFrameMs = -1;
    int CellsPaintedTwice = -1;
    int CellsNeverPainted = -1;
    double EscMs = -1;
    double ResizeMs = -1;
    long StartRssKb = -1;  // on its first screen, the clock running
    // What the process costs the machine beyond the pages it shares with
    // others (libraries, the binary's pages other processes map too):
    // Private_Clean + Private_Dirty, at the same moment.
    long StartPrivateKb = -1;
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

long PrivateKb(pid_t pid) {
    const std::string rollup = "/proc/" + std::to_string(pid) + "/smaps_rollup";
    const std::optional<long> clean = StatusField(rollup, "Private_Clean");
    const std::optional<long> dirty = StatusField(rollup, "Private_Dirty");
    return clean && dirty ? *clean + *dirty : -1;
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
    f.StartPrivateKb = PrivateKb(s.Pid());

    // A dialog and a toggle, for the peak below (their bytes are counted
    // on each terminal type by MeasureToggle).
    for (const std::string& k : subject.ToToggle) {
        s.Key(k);
        s.WaitQuiet(100, 2000);
    }
    s.Key("Space");
    s.WaitQuiet(150, 2000);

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

struct ToggleFigures {
    long First = -1;   // right after a clock tick, which left its own pen
    long Second = -1;  // back again, right after the next tick
    long Next = -1;    // the same box again at once
    std::string FirstSent, SecondSent;
};

long ToggleOnce(TTermSession& s, std::string* sent) {
    const std::string before = s.Screen();
    const size_t bytesBefore = s.BytesReceived();
    s.Key("Space");
    s.WaitQuiet(150, 2000);
    if (s.Screen() == before) {
        return -1;
    }
    if (sent != nullptr) {
        *sent = s.Raw().substr(bytesBefore);
    }
    return static_cast<long>(s.BytesReceived() - bytesBefore);
}

// One check box toggled twice on a terminal of the given type.
ToggleFigures MeasureToggle(const Subject& subject, const std::string& term) {
    ToggleFigures f;
    TTermSession::Options o;
    o.Program = subject.Program;
    o.Args = subject.Args;
    o.Cwd = subject.Cwd;
    o.Env = {{"TERM", term}};
    TTermSession s(o);
    if (!s.WaitUntil([&] { return s.BytesReceived() > 0; }, 5000)) {
        return f;
    }
    s.WaitQuiet(100, 5000);
    for (const std::string& k : subject.ToToggle) {
        s.Key(k);
        s.WaitQuiet(100, 2000);
    }
    AfterTick(s);
    f.First = ToggleOnce(s, &f.FirstSent);
    AfterTick(s);
    f.Second = ToggleOnce(s, &f.SecondSent);
    f.Next = ToggleOnce(s, nullptr);
    for (const std::string& k : subject.Quit) {
        s.Key(k);
    }
    if (subject.Quit.empty() || !s.WaitExit(3000, nullptr)) {
        s.Signal(SIGTERM);
        s.WaitExit(3000, nullptr);
    }
    return f;
}

// From the start to the end of the first frame (the first pause in the
// output), the program ended right after; the bytes up to then in `bytes`.
double StartOnce(const Subject& subject, bool xtermAnswers, size_t* bytes = nullptr) {
    TTermSession::Options o;
    o.Program = subject.Program;
    o.Args = subject.Args;
    o.Cwd = subject.Cwd;
    if (xtermAnswers)
        o.VersionAnswer = kXtermVersion;
    const int64_t start = TTermSession::NowNs();
    TTermSession s(o);
    double ms = -1;
    if (s.WaitUntil([&] { return s.BytesReceived() > 0; }, 5000)) {
        s.WaitQuiet(60, 5000);
        ms = Ms(s.LastOutputNs() - start);
        if (bytes != nullptr)
            *bytes = s.BytesReceived();
    }
    s.Signal(SIGTERM);
    s.WaitExit(3000, nullptr);
    return ms;
}

double Median(std::vector<double> v) {
    if (v.empty()) {
        return -1;
    }
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::string Shown(const std::string& bytes) {
    std::string shown;
    for (unsigned char c : bytes) {
        char buf[8];
        std::snprintf(buf, sizeof buf, c < 0x20 || c >= 0x7f ? "\\x%02x" : "%c", c);
        shown += buf;
    }
    return shown;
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
    bool startOnly = false;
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
        } else if (a == "--start-only") {
            startOnly = std::atoi(argv[i + 1]) != 0;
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

    const std::vector<std::string> terms = {"xterm-256color", "xterm", "linux"};
    std::printf("Terminal figures at 80x25, TERM=%s, idle over %d s\n\n", terms[0].c_str(),
                seconds);
    std::printf("%-32s", "figure (target)");
    std::vector<Figures> all;
    std::vector<std::vector<ToggleFigures>> toggles;
    for (const Subject& subj : subjects) {
        std::printf("%14s", subj.Name.c_str());
        std::fflush(stdout);
        all.push_back(startOnly ? Figures{} : Measure(subj, seconds));
        toggles.emplace_back();
        for (const std::string& term : terms) {
            toggles.back().push_back(startOnly ? ToggleFigures{} : MeasureToggle(subj, term));
        }
    }
    // Start-up, the programs taking turns, so that the machine's load
    // falls on each alike.
    const int kStartRuns = startOnly ? 41 : 11;
    std::vector<std::vector<double>> starts(subjects.size());
    std::vector<std::vector<double>> answeredStarts(subjects.size());
    std::vector<std::vector<double>> answeredBytes(subjects.size());
    for (int r = 0; r < kStartRuns; ++r) {
        for (size_t i = 0; i < subjects.size(); ++i) {
            if (const double ms = StartOnce(subjects[i], false); ms >= 0) {
                starts[i].push_back(ms);
            }
            size_t bytes = 0;
            if (const double ms = StartOnce(subjects[i], true, &bytes); ms >= 0) {
                answeredStarts[i].push_back(ms);
                answeredBytes[i].push_back(static_cast<double>(bytes));
            }
        }
    }
    for (size_t i = 0; i < subjects.size(); ++i) {
        all[i].FirstFrameMs = Median(starts[i]);
        all[i].AnsweredFirstFrameMs = Median(answeredStarts[i]);
        all[i].AnsweredFirstFrameBytes = Median(answeredBytes[i]);
        all[i].LargestAnsweredFirstFrameBytes =
            answeredBytes[i].empty()
                ? 0
                : *std::max_element(answeredBytes[i].begin(), answeredBytes[i].end());
    }
    // ZUX beside dialog(1), where both ran.
    const Figures* zuxFigures = nullptr;
    const Figures* dialogFigures = nullptr;
    for (size_t i = 0; i < subjects.size(); ++i) {
        if (subjects[i].Name == "zux") {
            zuxFigures = &all[i];
        } else if (subjects[i].Name == "dialog(1)") {
            dialogFigures = &all[i];
        }
    }
    const bool ratios = zuxFigures != nullptr && dialogFigures != nullptr;
    if (ratios) {
        std::printf("%14s", "zux/dialog");
    }
    std::printf("\n");
    auto row = [&](const char* label, auto get, const char* fmt, bool ratio) {
        std::printf("%-32s", label);
        for (const Figures& f : all) {
            std::printf("%14s", Fmt(get(f), fmt).c_str());
        }
        if (ratios && ratio) {
            const double z = get(*zuxFigures);
            const double d = get(*dialogFigures);
            std::printf("%14s", Fmt(z < 0 || d <= 0 ? -1.0 : z / d, "%.2f x").c_str());
        }
        std::printf("\n");
    };
    const auto mb = [](long kb) { return kb < 0 ? -1.0 : static_cast<double>(kb) / 1024.0; };
    row(
        "idle wake-ups/s (<= 1.2)", [](const Figures& f) { return f.WakeupsPerSecond; }, "%.2f",
        false);
    row(
        "idle preemptions/s", [](const Figures& f) { return f.PreemptionsPerSecond; }, "%.2f",
        false);
    row(
        "idle CPU % (<= 0.05)", [](const Figures& f) { return f.CpuPercent; }, "%.3f", false);
    row(
        "first frame bytes (<= 5300)",
        [](const Figures& f) { return static_cast<double>(f.FirstFrameBytes); }, "%.0f", false);
    row(
        "start to 1st frame ms (<=0.85x)", [](const Figures& f) { return f.FirstFrameMs; }, "%.1f",
        true);
    row(
        "  xterm answers: 1st frame bytes",
        [](const Figures& f) { return f.AnsweredFirstFrameBytes; }, "%.0f", false);
    row(
        "    largest of them", [](const Figures& f) { return f.LargestAnsweredFirstFrameBytes; },
        "%.0f", false);
    row(
        "  xterm answers: start ms", [](const Figures& f) { return f.AnsweredFirstFrameMs; },
        "%.1f", true);
    row(
        "cells painted twice (0)",
        [](const Figures& f) { return static_cast<double>(f.CellsPaintedTwice); }, "%.0f", false);
    row(
        "cells never painted (0)",
        [](const Figures& f) { return static_cast<double>(f.CellsNeverPainted); }, "%.0f", false);
    row(
        "lone Esc to change ms (<= 25)", [](const Figures& f) { return f.EscMs; }, "%.1f", false);
    row(
        "resize repaint ms (<= 10)", [](const Figures& f) { return f.ResizeMs; }, "%.1f", false);
    row(
        "private memory MB (<= 1.0 x)", [&](const Figures& f) { return mb(f.StartPrivateKb); },
        "%.2f", true);
    row(
        "RSS at start MB", [&](const Figures& f) { return mb(f.StartRssKb); }, "%.2f", true);
    row(
        "peak RSS MB", [&](const Figures& f) { return mb(f.PeakRssKb); }, "%.2f", true);
    std::printf(
        "  start: median of %d starts each, taking turns; \"xterm answers\": the terminal\n"
        "  answers the version query at once as xterm does;\n"
        "  memory on the first screen, idle;\n"
        "  private: Private_Clean + Private_Dirty\n",
        kStartRuns);

    std::printf(
        "\nbytes per toggled check box (<= 12): after a clock tick, and back after the next;"
        " at once again\n");
    for (size_t t = 0; t < terms.size(); ++t) {
        std::printf("  %-30s", ("TERM=" + terms[t]).c_str());
        for (const auto& perSubject : toggles) {
            const ToggleFigures& f = perSubject[t];
            std::printf("%14s", (Fmt(static_cast<double>(f.First), "%.0f") + ", " +
                                 Fmt(static_cast<double>(f.Second), "%.0f") + "; " +
                                 Fmt(static_cast<double>(f.Next), "%.0f"))
                                    .c_str());
        }
        std::printf("\n");
    }
    std::printf("\nbytes sent for the toggles after a tick:\n");
    for (size_t t = 0; t < terms.size(); ++t) {
        for (size_t i = 0; i < subjects.size(); ++i) {
            std::printf("  %-15s %-10s %s\n  %-26s %s\n", terms[t].c_str(),
                        subjects[i].Name.c_str(), Shown(toggles[i][t].FirstSent).c_str(), "",
                        Shown(toggles[i][t].SecondSent).c_str());
        }
    }
    fs::remove_all(work);
    return 0;
}
