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

// A name without an entry or a terminal without cursor addressing gets its
// own message. An empty reason means the terminal can draw a screen.
std::string DescriptionProblem(TDescription found, const char* term) {
    switch (found) {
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

    // The character set is all the program takes from the locale (UTF-8 or
    // not). The other categories would each be looked up in files at every
    // start for nothing, and numbers must come out the same in every locale.
    std::setlocale(LC_CTYPE, "");

    // Only the terminal's description is read: frames go out through our
    // own writer, so ncurses' screens (three windows of the terminal's
    // size, kept for the whole run), its update code and its signal
    // handlers have nothing to do here.
    TDescription found = TDescription::Missing;
    terminfo_ = UseDescription(term, kOut, found);
    if (std::string reason = DescriptionProblem(found, term); !reason.empty())
        return Fail(std::move(reason));

    if (pipe2(resizePipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        ReleaseDescription(terminfo_);
        terminfo_ = nullptr;
        return Fail(std::string("pipe: ") + std::strerror(errno));
    }
    NotifyResizeOn(resizePipe_[1]);
    ArmTerminalRestore(kIn, kOut, savedModes_, {});
    caps_ = ReadTerminalCaps(term);
    title_ = ReadTitleCodes(term);
    writer_ = TCursesWriter(caps_);
    open_ = true;
    ReadSize();

    // Raw input without echo, Enter as CR, output as the program writes it.
    programModes_ = savedModes_;
    programModes_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ISIG | IEXTEN | ECHO | ECHONL);
    programModes_.c_iflag &= ~static_cast<tcflag_t>(IXON | BRKINT | PARMRK | ICRNL | INLCR | IGNCR);
    programModes_.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
    programModes_.c_cc[VMIN] = 1;
    programModes_.c_cc[VTIME] = 0;
    tcsetattr(kIn, TCSADRAIN, &programModes_);

    // What makes the terminal a full screen for us, as a curses program
    // starts it: the alternate screen, the line-drawing set enabled, the
    // whole screen as scroll region, normal attributes, no insert mode,
    // wrapping at the margin, the keys in application mode (so they send
    // what terminfo lists for them), a clear screen.
    std::string start = caps_.Smcup + caps_.Enacs +
                        TerminfoParam(caps_.Csr, 0, std::max(1, size_.Y) - 1) + caps_.Sgr0 +
                        caps_.Rmir + caps_.Smam + caps_.Smkx + caps_.Clear;
    start += title_.Save;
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
    answerAwaited_ = !caps_.Rep.empty();
    if (answerAwaited_)
        start += std::string(kVersionQuery) + std::string(kAttributesQuery);
    KeepStopHandler(programModes_, start);
    // A terminal that takes no bytes at start shows its failure in the
    // first frame.
    (void)WriteAll(kOut, start);

    decoder_ = TKeyDecoder(caps_.Keys);
    decoder_.SetEightBitMeta(caps_.EightBitMeta);
    if (answerAwaited_)
        decoder_.AwaitAnswers();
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
    FlushPending();
    AwaitAnswers();
    // The same bytes and modes as on a fatal signal; nothing when exit()
    // has given the terminal back already, as it would land on the shell's
    // screen. ncurses' endwin() is not called: after leaving the alternate
    // screen it moves the cursor to the bottom row, so the shell's lines
    // above the command would scroll away under the exit line.
    RestoreTerminalNow();
    ReleaseDescription(terminfo_);
    terminfo_ = nullptr;
    ReleaseSignals();
    shown_ = TScreenBuffer();
    valid_ = false;
    pending_.clear();
}

std::string TCursesTerminal::ShellText(std::string_view utf8) const {
    return caps_.Utf8 ? std::string(utf8) : AsciiText(utf8);
}

void TCursesTerminal::SetTitle(std::string_view utf8) {
    if (open_)
        pending_ += TitleBytes(title_, utf8);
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
    if (ioctl(kOut, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        size_ = {ws.ws_col, ws.ws_row};
        return;
    }
    // No size from the terminal: the description's, as curses takes it.
    const int width = TerminfoNumber("cols");
    const int height = TerminfoNumber("lines");
    size_ = {width > 0 ? width : 80, height > 0 ? height : 24};
}

void TCursesTerminal::Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) {
    if (!open_)
        return;
    const auto compose = [&] {
        std::string out = pending_;
        if (!valid_)
            writer_.Forget();
        writer_.Frame(screen, valid_ ? &shown_ : nullptr, size_.X, size_.Y, out);
        writer_.Cursor(cursor, shape, size_.X, size_.Y, out);
        return out;
    };
    std::string out = compose();
    // The terminal that has answered by now, even while the frame was
    // made, gets it as what it is (the first frame, mostly); one that has
    // not gets the form every terminal can show. Nothing waits for it.
    if (answerAwaited_ && TakeArrivedInput())
        out = compose();
    pending_.clear();
    shown_ = screen;
    // Cut short, the terminal shows part of the frame: the next one is drawn
    // whole instead of against what it was meant to show.
    valid_ = WriteAll(kOut, out);
}

void TCursesTerminal::AwaitAnswers() {
    // An answer that comes after the program has gone is typed into the
    // shell's command line: what is still on its way is awaited a little
    // and dropped with the rest of the unread input.
    constexpr int kAnswerMs = 100;
    const int64_t end = NowNs() / 1000000 + kAnswerMs;
    while (answerAwaited_) {
        const int64_t now = NowNs() / 1000000;
        pollfd in{kIn, POLLIN, 0};
        if (now >= end || poll(&in, 1, static_cast<int>(end - now)) <= 0)
            break;
        char buf[4096];
        const ssize_t n = read(kIn, buf, sizeof buf);
        if (n <= 0)
            break;
        decoder_.Feed(std::string_view(buf, static_cast<size_t>(n)), NowNs() / 1000000);
        if (decoder_.TakeDeviceAttributesReply())
            answerAwaited_ = false;
    }
    answerAwaited_ = false;
    tcflush(kIn, TCIFLUSH);
}

void TCursesTerminal::FlushPending() {
    if (!pending_.empty())
        (void)WriteAll(kOut, pending_);
    pending_.clear();
}

bool TCursesTerminal::TakeArrivedInput() {
    pollfd in{kIn, POLLIN, 0};
    if (poll(&in, 1, 0) > 0 && (in.revents & POLLIN))
        ReadInput(NowNs() / 1000000);
    return TakeAnswers();
}

bool TCursesTerminal::TakeAnswers() {
    bool changed = false;
    if (const auto version = decoder_.TakeVersionReply())
        changed = TakeVersion(*version);
    if (decoder_.TakeDeviceAttributesReply())
        answerAwaited_ = false;
    return changed;
}

bool TCursesTerminal::TakeVersion(std::string_view reply) {
    const bool any = RepeatsAnyCharacter(reply);
    if (any == caps_.RepeatsAnyCharacter)
        return false;
    caps_.RepeatsAnyCharacter = any;
    writer_ = TCursesWriter(caps_);
    return true;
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
    FlushPending();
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
        TakeAnswers();
        if (auto e = decoder_.Take())
            return *e;
        if (end >= 0 && now >= end)
            return TEvent{};
    }
}
