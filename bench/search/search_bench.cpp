// SPDX-License-Identifier: MIT
// The option search: how long the list takes to be rebuilt on a key, over
// every option, beside the time of one full-screen frame of the program; and
// the bytes the terminal receives when the search opens, beside those of the
// file dialog, on an 80x25 pseudo terminal. Figures only: nothing here fails.
//
//   search_bench [--zux PATH]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/config_app.h"
#include "dialogs/option_search.h"
#include "tests/support/records.h"
#include "tests/support/temp_dir.h"
#include "tests/support/term_session.h"
#include "tui/curses/curses_writer.h"
#include "tui/curses/terminal_caps.h"
#include "tui/headless/headless_terminal.h"

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#undef lines
#undef columns

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// What a user types, one key at a time; each prefix is one rebuild.
const char* const kQueries[] = {"diagnose comx", "ueberblick", "vesa-ddc", "absturzfrei", "e",
                                "laufwerk",      "xyzzy"};

void InProcess() {
    TTempDir dir;
    const std::string path = dir.File("ZENTROVA.INI");
    WriteRecord(DefaultRecord(), path);
    THeadlessTerminal term(80, 25);
    TConfigApp app(term, term, nullptr, path);
    TDesktop& desktop = *app.Desktop();
    auto* search = desktop.Insert(
        std::make_unique<TOptionSearchDialog>(desktop.Size(), app.State().Options.Index(),
                                              app.State().Record, app.State().Record, nullptr));
    std::vector<double> perKey;
    std::vector<double> findOnly;
    std::vector<size_t> found;
    std::vector<double> frames;
    std::vector<double> encoded;
    // A whole frame as it goes to an xterm: drawn, then encoded from scratch.
    int status = 0;
    const bool haveTerm = setupterm("xterm-256color", 1, &status) == OK;
    TCursesWriter writer(haveTerm ? ReadTerminalCaps("xterm-256color") : TTerminalCaps{});
    std::string out;
    size_t rows = 0;
    for (int round = 0; round < 50; ++round) {
        for (const char* query : kQueries) {
            const std::string q = query;
            for (size_t n = 0; n <= q.size(); ++n) {
                const auto t0 = Clock::now();
                search->SetQuery(q.substr(0, n));
                perKey.push_back(Micros(Clock::now() - t0));
                const auto t1 = Clock::now();
                app.State().Options.Index().Find(q.substr(0, n), found);
                findOnly.push_back(Micros(Clock::now() - t1));
                rows += search->Found().size();
            }
            const auto t0 = Clock::now();
            app.Redraw();
            frames.push_back(Micros(Clock::now() - t0));
            out.clear();
            writer.Forget();
            writer.Frame(term.Shown(), nullptr, 80, 25, out);
            encoded.push_back(Micros(Clock::now() - t0));
        }
    }
    const double key = Median(perKey);
    const double frame = Median(frames);
    std::printf("Option search, %zu options (median of %zu keys, %zu frames)\n",
                app.State().Options.Index().Entries().size(), perKey.size(), frames.size());
    std::printf("  list rebuilt per key           %8.1f us\n", key);
    std::printf("  of it the matching alone       %8.1f us\n", Median(findOnly));
    std::printf("  one full-screen frame (80x25)  %8.1f us\n", frame);
    std::printf("  the same, drawn and encoded    %8.1f us (%zu bytes)\n", Median(encoded),
                out.size());
    std::printf("  rebuild / frame drawn          %8.3f\n", frame > 0 ? key / frame : -1.0);
    std::printf("  rebuild / frame encoded        %8.3f\n", key / Median(encoded));
    std::printf("  (rows found per key, mean      %8.1f)\n",
                static_cast<double>(rows) / static_cast<double>(perKey.size()));
}

// Bytes the program writes from the key to the moment it falls quiet.
long BytesToOpen(TTermSession& s, std::string_view key, std::string_view marker) {
    if (!s.WaitQuiet(300))
        return -1;
    const size_t before = s.BytesReceived();
    s.Key(key);
    if (!s.WaitForText(marker))
        return -1;
    s.WaitQuiet(300);
    return static_cast<long>(s.BytesReceived() - before);
}

void OnTerminal(const std::string& zux) {
    TTempDir dir;
    // The file dialog lists the directory: a few INI files, as a user keeps
    // them beside each other.
    const fs::path fileDialogDir = dir.Path() / "ohne";
    fs::create_directory(fileDialogDir);
    for (const char* name : {"ALT.INI", "NEU.INI", "TEST.INI"})
        WriteRecord(DefaultRecord(), (fileDialogDir / name).string());
    const fs::path searchDir = dir.Path() / "mit";
    fs::create_directory(searchDir);
    WriteRecord(DefaultRecord(), (searchDir / "ZENTROVA.INI").string());

    auto session = [&](const fs::path& cwd) {
        TTermSession::Options o;
        o.Program = zux;
        o.Cwd = cwd.string();
        return std::make_unique<TTermSession>(o);
    };
    long fileDialog = -1;
    long search = -1;
    {
        auto s = session(fileDialogDir);
        if (s->WaitForText("Nach Datei browsen"))
            fileDialog = BytesToOpen(*s, "Alt+D", "Konfigurationsdatei");
    }
    {
        auto s = session(searchDir);
        if (s->WaitForText("Beenden mit Speichern"))
            search = BytesToOpen(*s, "F3", "Option suchen");
    }
    std::printf("\nBytes to the terminal on opening (80x25 pty)\n");
    std::printf("  file dialog (F3's peer)        %8ld\n", fileDialog);
    std::printf("  option search (F3)             %8ld\n", search);
}

}  // namespace

int main(int argc, char** argv) {
    std::string zux;
#ifdef ZUX_BINARY
    zux = ZUX_BINARY;
#endif
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--zux") == 0)
            zux = argv[i + 1];
    InProcess();
    if (!zux.empty())
        OnTerminal(zux);
    return 0;
}
