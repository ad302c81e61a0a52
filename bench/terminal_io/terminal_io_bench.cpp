#include <chrono>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "tui/curses_writer.h"
#include "tui/key_decoder.h"
#include "tui/utf8.h"

// Last: <term.h> defines macros with common names (buttons, lines ...).
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point since) {
    return std::chrono::duration<double>(TClock::now() - since).count();
}

// Typing, cursor keys, function keys, mouse drags and a paste, over and over.
std::string InputStream(size_t size) {
    const std::string piece =
        "Gr\xC3\xB6\xC3\x9F"
        "e\r\x1B[A\x1B[1;5C\x1BOP\x1B[21~\x1Bx\x1B[<0;12;7M\x1B[<32;13;7M"
        "\x1B[<0;13;7m\x1B[200~pasted text\r\n\x1B[201~\x1B[M !!\x1B[M#!!\t\x7F";
    std::string s;
    while (s.size() < size) s += piece;
    return s;
}

TScreenBuffer DesktopFrame() {
    TScreenBuffer s(80, 25);
    auto text = [&](int x, int y, std::string_view utf8, TAttr attr) {
        for (char32_t ch : DecodeForDisplay(utf8)) s.At(x++, y) = {ch, attr};
    };
    for (int y = 1; y < 24; ++y)
        for (int x = 0; x < 80; ++x) s.At(x, y) = {U'░', 0x17};
    for (int x = 0; x < 80; ++x) {
        s.At(x, 0) = {U' ', 0x70};
        s.At(x, 24) = {U' ', 0x70};
    }
    text(2, 0, "Datei  Optionen  Hilfe", 0x70);
    text(1, 24, "F1 Hilfe  Alt+X Beenden", 0x70);
    for (int y = 5; y < 18; ++y)
        for (int x = 20; x < 60; ++x) s.At(x, y) = {U' ', 0x7F};
    text(20, 5, "╔═[■]══════════ Grafik ═════════════════╗", 0x7F);
    for (int y = 6; y < 17; ++y) {
        s.At(20, y) = {U'║', 0x7F};
        s.At(59, y) = {U'║', 0x7F};
    }
    text(20, 17, "╚══════════════════════════════════════╝", 0x7F);
    text(23, 7, " [X] VGA-Karte        ", 0x30);
    text(23, 8, " [ ] Mehrere Monitore ", 0x30);
    return s;
}

}  // namespace

int main() {
    // Decoder.
    const std::string input = InputStream(8 << 20);
    TKeyDecoder decoder;
    size_t events = 0;
    auto start = TClock::now();
    int64_t now = 0;
    for (size_t i = 0; i < input.size(); i += 4096) {
        decoder.Feed(std::string_view(input).substr(i, 4096), now++);
        while (decoder.Take()) ++events;
    }
    const double decodeSecs = Seconds(start);
    std::printf("decoder: %.1f MB/s, %.1f M events/s\n", input.size() / decodeSecs / 1e6,
                events / decodeSecs / 1e6);

    // Writer.
    const int null = open("/dev/null", O_WRONLY);
    int err = 0;
    if (setupterm("xterm-256color", null, &err) != OK) {
        std::printf("writer: no terminfo entry for xterm-256color\n");
        return 0;
    }
    TCursesWriter writer;
    writer.Init(true);
    const TScreenBuffer first = DesktopFrame();
    std::string out;
    writer.Frame(first, nullptr, 80, 25, out);
    writer.Cursor({25, 7}, TCursorShape::Underline, 80, 25, out);
    const size_t firstBytes = out.size();
    TScreenBuffer toggled = first;
    toggled.At(25, 7).ch = U' ';
    out.clear();
    writer.Frame(toggled, &first, 80, 25, out);
    writer.Cursor({25, 7}, TCursorShape::Underline, 80, 25, out);
    std::printf("writer: first frame 80x25 %zu bytes, toggled check box %zu bytes\n", firstBytes,
                out.size());

    const int frames = 2000;
    start = TClock::now();
    size_t total = 0;
    for (int i = 0; i < frames; ++i) {
        out.clear();
        writer.Forget();
        writer.Frame(i % 2 ? toggled : first, nullptr, 80, 25, out);
        total += out.size();
    }
    std::printf("writer: full frame %.1f us (%zu bytes)\n", Seconds(start) / frames * 1e6,
                total / frames);
    start = TClock::now();
    for (int i = 0; i < frames; ++i) {
        out.clear();
        writer.Frame(i % 2 ? toggled : first, i % 2 ? &first : &toggled, 80, 25, out);
    }
    std::printf("writer: one-cell update %.2f us\n", Seconds(start) / frames * 1e6);
    return 0;
}
