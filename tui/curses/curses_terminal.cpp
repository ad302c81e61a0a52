// SPDX-License-Identifier: MIT
#include "tui/curses/curses_terminal.h"
#include "os/write_all.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "tui/curses/curses_signals.h"
#include "tui/curses/curses_terminfo.h"

namespace {

constexpr int kIn = STDIN_FILENO;
constexpr int kOut = STDOUT_FILENO;

// Press/release (1000), motion while a button is held (1002), and reports in
// the SGR form (1006), which has no limit on the coordinates. Terminals that
// lack 1006 fall back to the X10 form, which the decoder reads as well.
constexpr std::string_view kMouseOn = "\x1B[?1000h\x1B[?1002h\x1B[?1006h";
constexpr std::string_view kMouseOff = "\x1B[?1006l\x1B[?1002l\x1B[?1000l";
// Bracketed paste (2004): the terminal marks pasted text, so that the
// decoder hands it on as text and a line break in it presses no button.
// Terminals without it ignore the private mode.
constexpr std::string_view kPasteOn = "\x1B[?2004h";
constexpr std::string_view kPasteOff = "\x1B[?2004l";
// Alt sends ESC before its key (xterm's metaSendsEscape, DECSET 1036):
// Debian's xterm leaves the resource off, and Alt+O would arrive as "ï".
// The terminal's own setting is saved (XTSAVE, CSI ? Pm s) and put back
// (XTRESTORE, CSI ? Pm r) on the way out.
constexpr std::string_view kAltEscapeOn = "\x1B[?1036s\x1B[?1036h";
constexpr std::string_view kAltEscapeOff = "\x1B[?1036r";

int64_t NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Looked up before any screen is made: ncurses keeps memory it never gives
// back when newterm() fails on an unknown name. An empty reason means the
// terminal can draw a screen.
std::string CheckDescription(const char* term) {
    switch (LookUpDescription(term, kOut)) {
        case TDescription::Missing:
            return std::string("Unbekannter Terminaltyp \"") + term + "\".";
        case TDescription::NoCursorAddressing:
            // dumb, a printing terminal: better to say so than to scroll
            // garbage.
            return std::string("Der Terminaltyp \"") + term +
                   "\" kann keinen Bildschirm darstellen.";
        case TDescription::Usable:
            break;
    }
    return {};
}

}  // namespace

TCursesTerminal::~TCursesTerminal() {
    Close();
}

bool TCursesTerminal::Fail(std::string reason) {
    error_ = std::move(reason);
    return false;
}

bool TCursesTerminal::Open() {
    if (open_)
        return true;
    error_.clear();
    if (!isatty(kIn))
        return Fail("Die Standardeingabe ist kein Terminal.");
    if (!isatty(kOut))
        return Fail("Die Standardausgabe ist kein Terminal.");
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0')
        return Fail("Die Umgebungsvariable TERM ist nicht gesetzt.");
    if (tcgetattr(kIn, &savedModes_) != 0)
        return Fail(std::string("tcgetattr: ") + std::strerror(errno));

    std::setlocale(LC_ALL, "");
    if (std::string reason = CheckDescription(term); !reason.empty())
        return Fail(std::move(reason));

    if (pipe2(resizePipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return Fail(std::string("pipe: ") + std::strerror(errno));
    // Our handlers go in before ncurses starts: it installs its own for
    // SIGINT, SIGTERM and SIGWINCH only where it finds the default action,
    // and those would call into the library from a signal handler.
    NotifyResizeOn(resizePipe_[1]);
    KeepStopHandler();
    ArmTerminalRestore(kIn, kOut, savedModes_, {});

    SCREEN* screen = newterm(term, stdout, stdin);
    if (screen == nullptr) {
        ReleaseSignals();
        return Fail(std::string("Unbekannter Terminaltyp \"") + term + "\".");
    }
    screen_ = screen;
    set_term(screen);
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    // keypad() sends smkx, so the keys send what terminfo lists for them;
    // the bytes are still read by us, never by getch().
    keypad(stdscr, TRUE);
    // ncurses would otherwise break off an update when input is waiting and
    // leave half a frame on the screen.
    typeahead(-1);
    // Once through ncurses, so that it sends what starts the screen
    // (alternate screen, keypad mode, clear); after that it stays quiet.
    refresh();
    caps_ = ReadTerminalCaps(term);
    title_ = ReadTitleCodes(term);
    writer_ = TCursesWriter(caps_);
    std::string start = title_.Save;
    writer_.Cursor({0, 0}, TCursorShape::Hidden, 1, 1, start);

    mouse_ = caps_.Mouse;
    ArmTerminalRestore(kIn, kOut, savedModes_, BuildRestoreBytes());
    if (mouse_)
        start += kMouseOn;
    start += kPasteOn;
    if (caps_.AltEscape)
        start += kAltEscapeOn;
    // Which terminal it is, for what its terminfo entry cannot say: whether
    // its repeat works for any character. Nothing waits for the answer; the
    // frames until it comes repeat only ASCII, which works everywhere.
    if (!caps_.Rep.empty())
        start += kVersionQuery;
    // A terminal that takes no bytes at start shows its failure in the
    // first frame.
    (void)WriteAll(kOut, start);

    decoder_ = TKeyDecoder(caps_.Keys);
    decoder_.SetEightBitMeta(caps_.EightBitMeta);
    open_ = true;
    ReadSize();
    valid_ = false;
    return true;
}

std::string TCursesTerminal::BuildRestoreBytes() const {
    std::string s;
    if (mouse_)
        s += kMouseOff;
    s += kPasteOff;
    if (caps_.AltEscape)
        s += kAltEscapeOff;
    s += caps_.Rmkx;
    s += writer_.Normal();
    s += title_.Restore;
    // Leaving the alternate screen puts the cursor back where the program
    // started, right below its command line. A terminal without one (the
    // linux console, vt100) still shows the desktop: it goes, so that what
    // comes next starts on a clean screen.
    s += caps_.Rmcup.empty() ? caps_.Clear : caps_.Rmcup;
    return s;
}

void TCursesTerminal::Close() {
    if (!open_)
        return;
    open_ = false;
    // The same bytes and modes as on a fatal signal; nothing when exit()
    // has given the terminal back already, as it would land on the shell's
    // screen. ncurses' endwin() is not called: after leaving the alternate
    // screen it moves the cursor to the bottom row, so the shell's lines
    // above the command would scroll away under the exit line.
    RestoreTerminalNow();
    delscreen(static_cast<SCREEN*>(screen_));
    screen_ = nullptr;
    ReleaseSignals();
    shown_ = TScreenBuffer();
    valid_ = false;
}

std::string TCursesTerminal::ShellText(std::string_view utf8) const {
    return caps_.Utf8 ? std::string(utf8) : AsciiText(utf8);
}

void TCursesTerminal::SetTitle(std::string_view utf8) {
    if (open_)
        WriteAll(kOut, TitleBytes(title_, utf8));
}

void TCursesTerminal::ReleaseSignals() {
    DisarmTerminalRestore();
    GiveBackStopHandler();
    NotifyResizeOn(-1);
    for (int& fd : resizePipe_) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

void TCursesTerminal::ReadSize() {
    winsize ws{};
    if (ioctl(kOut, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
        (ws.ws_row != LINES || ws.ws_col != COLS))
        resizeterm(ws.ws_row, ws.ws_col);
    size_ = {COLS, LINES};
}

void TCursesTerminal::Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) {
    if (!open_)
        return;
    std::string out;
    if (!valid_)
        writer_.Forget();
    writer_.Frame(screen, valid_ ? &shown_ : nullptr, size_.X, size_.Y, out);
    writer_.Cursor(cursor, shape, size_.X, size_.Y, out);
    shown_ = screen;
    // Cut short, the terminal shows part of the frame: the next one is drawn
    // whole instead of against what it was meant to show.
    valid_ = WriteAll(kOut, out);
}

void TCursesTerminal::TakeVersion(std::string_view reply) {
    const bool any = RepeatsAnyCharacter(reply);
    if (any == caps_.RepeatsAnyCharacter)
        return;
    caps_.RepeatsAnyCharacter = any;
    writer_ = TCursesWriter(caps_);
}

bool TCursesTerminal::ReadInput(int64_t nowMs) {
    char buf[4096];
    const ssize_t n = read(kIn, buf, sizeof buf);
    if (n > 0) {
        decoder_.Feed(std::string_view(buf, static_cast<size_t>(n)), nowMs);
        return true;
    }
    // End of file or EIO: the terminal has hung up (its window closed, the
    // line dropped). Nobody is left to answer or to see a message, and the
    // hang-up signal itself may never come (ignored or blocked by nohup and
    // some session managers): end as that signal ends the program.
    if (n == 0 || (errno != EINTR && errno != EAGAIN))
        EndAsHangUp();
    return false;
}

TEvent TCursesTerminal::WaitEvent(int timeoutMs) {
    if (auto e = decoder_.Take())
        return *e;
    if (!open_)
        return TEvent{};
    const int64_t start = NowNs();
    const int64_t end = timeoutMs < 0 ? -1 : start + static_cast<int64_t>(timeoutMs) * 1000000;
    for (;;) {
        int64_t now = NowNs();
        int64_t waitNs = end < 0 ? -1 : std::max<int64_t>(0, end - now);
        if (const auto deadline = decoder_.Deadline()) {
            const int64_t untilEsc = std::max<int64_t>(0, *deadline * 1000000 - now);
            waitNs = waitNs < 0 ? untilEsc : std::min(waitNs, untilEsc);
        }
        pollfd fds[2] = {{resizePipe_[0], POLLIN, 0}, {kIn, POLLIN, 0}};
        timespec ts{};
        if (waitNs >= 0) {
            ts.tv_sec = static_cast<time_t>(waitNs / 1000000000);
            ts.tv_nsec = static_cast<long>(waitNs % 1000000000);
        }
        const int r = ppoll(fds, 2, waitNs < 0 ? nullptr : &ts, nullptr);
        now = NowNs();
        const int64_t nowMs = now / 1000000;
        if (r > 0 && (fds[0].revents & POLLIN)) {
            char drain[64];
            while (read(resizePipe_[0], drain, sizeof drain) > 0) {
            }
            ReadSize();
            // A new size, or back from a stop: terminals rearrange what they
            // show when they change size, and a stopped program's screen
            // belonged to others meanwhile.
            valid_ = false;
            TEvent e;
            e.What = evResize;
            return e;
        }
        if (r > 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
            ReadInput(nowMs);
        decoder_.Timeout(nowMs);
        if (const auto version = decoder_.TakeVersionReply())
            TakeVersion(*version);
        if (auto e = decoder_.Take())
            return *e;
        if (end >= 0 && now >= end)
            return TEvent{};
    }
}
