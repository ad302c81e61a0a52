// SPDX-License-Identifier: MIT
// Draws the main screens of the real ZUX as SVG pictures for the README:
//   zux_screens ZUX_BINARY OUT_DIR
// The program runs on a pseudo terminal of 80 x 25 in an empty directory and
// is driven as a user would: the start without an INI file, the notice after
// "Datei erstellen", the Optionen menu, and the Hardwaremenü dialog.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/screens/svg_screen.h"
#include "tests/support/temp_dir.h"
#include "tests/support/term_session.h"

namespace {

namespace fs = std::filesystem;

// The clock: the last nine cells of the menu-bar row.
constexpr int kClockCells = 9;
// Output settles well within this once the awaited text is on screen; the
// clock keeps writing once a second, so quiet is a short gap, not silence.
constexpr int kQuietMs = 300;

class TScreens {
  public:
    TScreens(const std::string& zux, fs::path out) : out_(std::move(out)), session_(Opts(zux)) {}

    // Waits until the text is shown and the output has settled.
    void Await(std::string_view text) {
        if (!session_.WaitForText(text, 10000)) {
            throw std::runtime_error("\"" + std::string(text) + "\" did not appear:\n" +
                                     session_.Screen());
        }
        session_.WaitQuiet(kQuietMs);
    }
    void AwaitGone(std::string_view text) {
        if (!session_.WaitUntil([&] { return session_.Screen().find(text) == std::string::npos; },
                                10000)) {
            throw std::runtime_error("\"" + std::string(text) + "\" stayed:\n" + session_.Screen());
        }
        session_.WaitQuiet(kQuietMs);
    }
    void Key(std::string_view name) { session_.Key(name); }

    void Save(const std::string& name, const std::string& title) {
        const fs::path file = out_ / name;
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        f << ScreenToSvg(session_, TSvgOptions{title, kClockCells});
        if (!f.flush()) {
            throw std::runtime_error("cannot write " + file.string());
        }
        std::printf("%s\n", file.c_str());
    }

    void Leave() {
        session_.Key("Alt+F4");
        Await("Bestätigung");
        session_.Key("J");
        int status = 0;
        if (!session_.WaitExit(5000, &status)) {
            throw std::runtime_error("zux did not end");
        }
    }

  private:
    TTermSession::Options Opts(const std::string& zux) {
        TTermSession::Options o;
        o.Program = zux;
        o.Cwd = dir_.Path().string();
        return o;
    }

    fs::path out_;
    TTempDir dir_;  // before the session, which starts in it
    TTermSession session_;
};

void DrawAll(const std::string& zux, const fs::path& out) {
    TScreens s(zux, out);
    s.Await("Programm beenden");
    s.Save("missing-file.svg", "ZUX: Start ohne ZENTROVA.INI");

    // "Datei erstellen" has the focus ("Programm beenden" shares its hot key).
    s.Key("Enter");
    s.Await("Standardwerte");
    s.Save("message-box.svg", "ZUX: Hinweis nach \"Datei erstellen\"");
    s.Key("Enter");
    s.AwaitGone("Standardwerte");

    s.Key("Alt+O");
    s.Await("Analyseoptionen");
    s.Save("options-menu.svg", "ZUX: das Menü Optionen");

    s.Key("R");
    s.Await("Menüauswahl");
    s.Key("Alt+H");
    s.Await("Port-Diag.");
    s.Save("hardware-menu.svg", "ZUX: der Dialog Hardwaremenü");
    s.Key("Esc");
    s.AwaitGone("Port-Diag.");
    s.Key("Esc");
    s.AwaitGone("Menüauswahl");
    s.Leave();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ZUX_BINARY OUT_DIR\n", argv[0]);
        return 2;
    }
    try {
        fs::create_directories(argv[2]);
        // The program starts in a directory of its own.
        DrawAll(fs::absolute(argv[1]).string(), argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zux_screens: %s\n", e.what());
        return 1;
    }
    return 0;
}
