// SPDX-License-Identifier: MIT
#include <chrono>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "tests/tui_term/desktop_frame.h"
#include "tui/curses/curses_writer.h"
#include "tui/curses/key_decoder.h"

// Last: <term.h> defines macros with common names (buttons, lines ...).
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace {

using TClock = std::chrono::steady_clock;

// Wall time in seconds since the given point, read from the steady clock so that a change of the
// system time cannot distort a measurement.
double Seconds(TClock::time_point since) {
    return std::chrono::duration<double>(TClock::now() - since).count();
}

// Typing, cursor keys, function keys, mouse drags and a paste, over and over.
std::string InputStream(size_t size) {
    // The first literal ends after \x9F because a hex escape takes in all hex digits that follow
    // it and would swallow the "e".
    const std::string piece =
        "Gr\xC3\xB6\xC3\x9F"
        "e\r\x1B[A\x1B[1;5C\x1BOP\x1B[21~\x1Bx\x1B[<0;12;7M\x1B[<32;13;7M"
        "\x1B[<0;13;7m\x1B[200~pasted text\r\n\x1B[201~\x1B[M !!\x1B[M#!!\t\x7F";
    // Whole pieces are appended until the size is reached, so the text may run past it by part of
    // a piece.
    std::string s;
    while (s.size() < size) s += piece;
    return s;
}

}  // namespace

// Times the key decoder over a prepared input, then measures the curses writer in bytes and time,
// with one buffer passed through both.
int main() {
    // Decoder.
    const std::string input = InputStream(8 << 20);
    TKeyDecoder decoder;
    size_t events = 0;
    auto start = TClock::now();
    int64_t now = 0;
    for (size_t i = 0; i < input.size(); i += 4096) {
        // Blocks of 4096 bytes can cut an escape sequence in two, so the decoder must carry its
        // state across calls. The counter stands in for a clock and makes the fed values
        // repeatable.
        decoder.Feed(std::string_view(input).substr(i, 4096), now++);
        while (decoder.Take()) ++events;
    }
    const double decodeSecs = Seconds(start);
    std::printf("decoder: %.1f MB/s, %.1f M events/s\n", input.size() / decodeSecs / 1e6,
                events / decodeSecs / 1e6);

    // Writer.
    const int null = open("/dev/null", O_WRONLY);
    int err = 0;
    // With an error pointer given, setupterm returns on failure instead of ending the program; a
    // missing entry skips the writer part without failing the run.
    if (setupterm("xterm-256color", null, &err) != OK) {
        std::printf("writer: no terminfo entry for xterm-256color\n");
        return 0;
    }
    TTerminalCaps caps = ReadTerminalCaps("xterm-256color");
    caps.Utf8 = true;
    TCursesWriter writer(caps);
    const TScreenBuffer first = DesktopFrame();
    std::string out;
    writer.Frame(first, nullptr, 80, 25, out);
    writer.Cursor(kCheckMark, TCursorShape::Underline, 80, 25, out);
    // Taken before the buffer is cleared for the second frame.
    const size_t firstBytes = out.size();
    TScreenBuffer toggled = first;
    toggled.At(kCheckMark.X, kCheckMark.Y).Ch = U' ';
    out.clear();
    writer.Frame(toggled, &first, 80, 25, out);
    writer.Cursor(kCheckMark, TCursorShape::Underline, 80, 25, out);
    std::printf("writer: first frame 80x25 %zu bytes, toggled check box %zu bytes\n", firstBytes,
                out.size());

    const int frames = 2000;
    start = TClock::now();
    size_t total = 0;
    for (int i = 0; i < frames; ++i) {
        out.clear();
        // Forget and the null previous frame make each round a full redraw.
        writer.Forget();
        writer.Frame(i % 2 ? toggled : first, nullptr, 80, 25, out);
        total += out.size();
    }
    std::printf("writer: full frame %.1f us (%zu bytes)\n", Seconds(start) / frames * 1e6,
                total / frames);
    start = TClock::now();
    for (int i = 0; i < frames; ++i) {
        out.clear();
        // The full-frame loop ends on an odd index, so toggled was drawn last. Round 0 therefore
        // draws first against toggled, and each later round names the frame drawn just before it.
        writer.Frame(i % 2 ? toggled : first, i % 2 ? &first : &toggled, 80, 25, out);
    }
    std::printf("writer: one-cell update %.2f us\n", Seconds(start) / frames * 1e6);
    return 0;
}
