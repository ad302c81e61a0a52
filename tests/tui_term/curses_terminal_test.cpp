// SPDX-License-Identifier: MIT
#include "tui/curses/curses_terminal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "tests/tui_term/desktop_frame.h"
#include "text/cp437.h"
#include "text/utf8.h"
#include "tui/core/keys.h"
#include "tui/curses/curses_signals.h"

// Each test runs the backend in a child on a pseudo-terminal and reads what
// it sends from the master side, as a terminal emulator would. The child
// writes markers between its steps, so the bytes of every step can be told
// apart.

namespace {

// The child's environment as under the given multiplexer ("TMUX", "STY") or,
// with none, as in a terminal of its own.
void UnderMultiplexer(const char* variable) {
    unsetenv("TMUX");
    unsetenv("STY");
    if (variable != nullptr)
        setenv(variable, "1", 1);
}

// Writes straight to the descriptor and past stdio's buffer, so a marker cannot fall behind bytes
// that are sent after it.
void Mark(int n) {
    char buf[32];
    const int len = std::snprintf(buf, sizeof buf, "<<M%d>>", n);
    [[maybe_unused]] const ssize_t w = write(STDOUT_FILENO, buf, static_cast<size_t>(len));
}

// The descriptor can be chosen because a test may have redirected standard output away from the
// pseudo-terminal.
void Say(const std::string& s, int fd = STDOUT_FILENO) {
    const std::string m = "<<" + s + ">>";
    [[maybe_unused]] const ssize_t w = write(fd, m.data(), m.size());
}

struct TChild {
    pid_t Pid = -1;
    int Master = -1;
    // Bytes that were read but not yet asked for; one read can bring several markers at once.
    std::string Buffer;

    // The bytes up to the marker; fails the test if it does not come.
    std::string Until(const std::string& marker) {
        // The whole buffer is searched again after each read, because a marker may arrive split
        // between two of them.
        for (;;) {
            const size_t at = Buffer.find(marker);
            if (at != std::string::npos) {
                std::string before = Buffer.substr(0, at);
                // The marker goes as well, so the next search starts with the bytes of the next
                // step.
                Buffer.erase(0, at + marker.size());
                return before;
            }
            if (!ReadMore()) {
                ADD_FAILURE() << "no " << marker << " in " << testing::PrintToString(Buffer);
                // The failure is recorded but does not stop the test, so the caller still gets to
                // reap the child.
                return {};
            }
        }
    }
    std::string UntilMark(int n) { return Until("<<M" + std::to_string(n) + ">>"); }
    // Everything until the child has gone.
    std::string Rest() {
        while (ReadMore()) {
        }
        return std::exchange(Buffer, {});
    }
    bool ReadMore() {
        pollfd p{Master, POLLIN, 0};
        // Only a guard against a child that hangs, not a measurement.
        if (poll(&p, 1, 10000) <= 0)
            return false;
        char buf[4096];
        const ssize_t n = read(Master, buf, sizeof buf);
        // Covers the end of the child too: on Linux, reading the master fails with EIO once the
        // last descriptor of the other side is closed, rather than returning 0.
        if (n <= 0)
            return false;
        Buffer.append(buf, static_cast<size_t>(n));
        return true;
    }
    void Send(std::string_view bytes) const {
        ASSERT_EQ(write(Master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    int Wait() {
        int status = 0;
        // Blocks until the child has ended, so a test must first have made sure that it will end.
        waitpid(Pid, &status, 0);
        close(Master);
        return status;
    }
};

TChild Spawn(const std::function<int()>& body, const char* term = "xterm-256color",
             const char* locale = "C.UTF-8", int cols = 80, int rows = 25) {
    // The window size is handed to forkpty, so it is in force before the child's first
    // instruction.
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    TChild c;
    c.Pid = forkpty(&c.Master, nullptr, nullptr, &ws);
    // In the child, standard input, output and error are now the pseudo-terminal. This branch must
    // never return, or a second copy of the test program would go on running.
    if (c.Pid == 0) {
        setenv("TERM", term, 1);
        setenv("LANG", locale, 1);
        // LC_ALL overrides the other locale variables, so settings inherited from whoever runs the
        // tests have no effect.
        setenv("LC_ALL", locale, 1);
        // ncurses would prefer these two to the real window size, and the tests that resize would
        // see the wrong one.
        unsetenv("LINES");
        unsetenv("COLUMNS");
        // Some children die from SIGSEGV, SIGABRT or SIGQUIT on purpose, which should not leave
        // core files behind.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // Leaves without running exit handlers or flushing stdio buffers copied from the parent,
        // either of which could add output of its own.
        _exit(body());
    }
    EXPECT_GT(c.Pid, 0);
    return c;
}

// What the terminal would show: escape sequences skipped, the rest decoded.
// Returns the control characters found outside of escape sequences.
std::string ScanOutput(std::string_view out, std::set<char32_t>* shown) {
    std::string bad;
    size_t i = 0;
    while (i < out.size()) {
        const auto c = static_cast<unsigned char>(out[i]);
        // An escape sequence is skipped by its kind. After "[" come parameters up to a final byte
        // from 0x40 to 0x7E, after "]" a string that BEL or ESC and a backslash end, and after "("
        // or ")" one byte naming a character set. Other kinds count as two bytes.
        if (c == 0x1B && i + 1 < out.size()) {
            const char kind = out[i + 1];
            i += 2;
            if (kind == '[') {
                while (i < out.size() && !(out[i] >= 0x40 && out[i] <= 0x7E)) ++i;
                ++i;
            } else if (kind == ']') {
                while (i < out.size() && out[i] != '\x07' && out[i] != '\x1B') ++i;
                i += out[i] == '\x1B' ? 2 : 1;
            } else if (kind == '(' || kind == ')') {
                ++i;
            }
            continue;
        }
        const size_t len = Utf8SequenceLength(out, i);
        // The lead byte keeps the bits below its length marker: the mask is 0x1F for two bytes,
        // 0x0F for three and 0x07 for four. For ░, E2 96 91, that gives 0x2, then 0x96, then
        // 0x2591.
        char32_t cp = c & (len == 1 ? 0xFF : 0x7F >> len);
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (out[i + k] & 0x3F);
        i += len;
        // Cursor movements that ncurses may send bare, and the shift-out and shift-in codes that
        // switch a vt100 to line drawing and back.
        const bool allowed = cp == '\r' || cp == '\n' || cp == '\b' || cp == 0x0E || cp == 0x0F;
        // Besides the low control characters this catches DEL and the range up to 0x9F, which some
        // terminals obey as controls, and single bytes above 0x7F that are not part of a UTF-8
        // sequence.
        if ((cp < 0x20 && !allowed) || (cp >= 0x7F && cp <= 0x9F) || (len == 1 && c >= 0x80)) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(cp));
            bad += buf;
        } else if (shown && cp >= 0x20) {
            shown->insert(cp);
        }
    }
    return bad;
}

// Every number in the attribute sequences (ESC [ ... m) of the output.
std::set<int> SgrNumbers(std::string_view out) {
    std::set<int> nums;
    for (size_t at = out.find("\x1B["); at != std::string_view::npos;
         at = out.find("\x1B[", at + 1)) {
        size_t end = at + 2;
        while (end < out.size() && ((out[end] >= '0' && out[end] <= '9') || out[end] == ';')) ++end;
        // Sequences with another final byte, such as cursor movements, and those with a "?" after
        // the bracket end up here and contribute nothing.
        if (end >= out.size() || out[end] != 'm')
            continue;
        int n = 0;
        // The closing m is included in the loop because it completes the last number: ESC [ 1 ; 44
        // m yields 1 and 44. An empty parameter counts as 0, which is also its meaning to a
        // terminal.
        for (size_t k = at + 2; k <= end; ++k) {
            if (out[k] == ';' || out[k] == 'm') {
                nums.insert(n);
                n = 0;
            } else {
                n = n * 10 + (out[k] - '0');
            }
        }
    }
    return nums;
}

TEST(CursesTerminal, SendsOnlyWhatChanged) {
    TChild child = Spawn([] {
        TCursesTerminal t;
        if (!t.Open())
            return 2;
        Mark(0);
        TScreenBuffer frame = DesktopFrame();
        t.Present(frame, kCheckMark, TCursorShape::Underline);
        Mark(1);
        // One cell differs from the frame before, so just a few bytes may follow.
        frame.At(kCheckMark.X, kCheckMark.Y).Ch = U' ';
        t.Present(frame, kCheckMark, TCursorShape::Underline);
        Mark(2);
        t.Present(frame, kCheckMark, TCursorShape::Underline);
        Mark(3);
        // The frame is the same as the last one sent, so without this call nothing would be
        // painted, as step 3 shows.
        t.Invalidate();
        t.Present(frame, kCheckMark, TCursorShape::Underline);
        Mark(4);
        t.Close();
        Mark(5);
        return 0;
    });
    child.UntilMark(0);
    const std::string first = child.UntilMark(1);
    const std::string toggle = child.UntilMark(2);
    const std::string same = child.UntilMark(3);
    const std::string repaint = child.UntilMark(4);
    const std::string closing = child.UntilMark(5);
    EXPECT_EQ(child.Wait(), 0);

    // An upper bound on the first painting, so that a loss of the output's compactness is noticed
    // even though the picture would still be right.
    EXPECT_LE(first.size(), 5300u);
    EXPECT_NE(first.find("VGA-Karte"), std::string::npos);
    EXPECT_NE(first.find("╔═[■]"), std::string::npos);
    // Room for a cursor movement and the character, but not for repainting a row.
    EXPECT_LE(toggle.size(), 12u) << testing::PrintToString(toggle);
    EXPECT_NE(toggle.find(' '), std::string::npos);
    // An unchanged frame costs no bytes at all, not even for the cursor.
    EXPECT_EQ(same, "");
    EXPECT_NE(repaint.find("VGA-Karte"), std::string::npos);
    EXPECT_NE(repaint.find("Abbruch"), std::string::npos);
    // Mouse reporting is switched off and the alternate screen left.
    EXPECT_NE(closing.find("\x1B[?1000l"), std::string::npos);
    EXPECT_NE(closing.find("\x1B[?1049l"), std::string::npos);
}

// A TERM that offers xterm's repeat says nothing of the terminal behind it:
// tmux repeats only ASCII (and says xterm-256color where TMUX is gone, after
// ssh, sudo or env -i), and a repeated desktop pattern would leave every row
// short there. A non-ASCII character is repeated only once the terminal has
// named itself as xterm: in the answer read with the keys, or in one that
// is in before the first frame, which nothing waits for (keys typed with it
// stay for the program).
TEST(CursesTerminal, RepeatsNonAsciiOnlyWhereTheTerminalSaidItCan) {
    const auto firstFrame = [](std::string_view answer, const char* multiplexer,
                               bool beforeAnyKey) {
        TChild child = Spawn([multiplexer, beforeAnyKey] {
            UnderMultiplexer(multiplexer);
            TCursesTerminal t;
            if (!t.Open())
                return 2;
            Mark(0);
            if (beforeAnyKey) {
                // The terminal's bytes are there, unread, when the frame is made.
                pollfd in{STDIN_FILENO, POLLIN, 0};
                poll(&in, 1, 10000);
                t.Present(DesktopFrame(), kCheckMark, TCursorShape::Underline);
                Mark(1);
                const TEvent e = t.WaitEvent(10000);
                Say(e.What == evKeyDown ? std::string(1, static_cast<char>(e.KeyDown.CharCode))
                                        : "no key");
            } else {
                // The answer, if any, comes before the key that ends the wait.
                while (t.WaitEvent(10000).What != evKeyDown) {
                }
                t.Present(DesktopFrame(), kCheckMark, TCursorShape::Underline);
                Mark(1);
            }
            t.Close();
            return 0;
        });
        const std::string start = child.UntilMark(0);
        EXPECT_NE(start.find("\x1B[>0q"), std::string::npos) << "no version query";
        child.Send(std::string(answer) + "q");
        std::string first = child.UntilMark(1);
        if (beforeAnyKey)
            child.Until("<<q>>");
        child.Rest();
        EXPECT_EQ(child.Wait(), 0);
        return first;
    };
    const auto repeatsPattern = [](const std::string& out) {
        for (size_t at = out.find("░\x1B["); at != std::string::npos;
             at = out.find("░\x1B[", at + 1)) {
            size_t end = at + std::string_view("░\x1B[").size();
            while (end < out.size() && out[end] >= '0' && out[end] <= '9') ++end;
            if (end < out.size() && out[end] == 'b')
                return true;
        }
        return false;
    };
    const struct {
        std::string_view Answer;
        const char* Multiplexer;
        bool Repeats;
    } cases[] = {
        {"\x1BP>|XTerm(379)\x1B\\", nullptr, true},
        {"\x1BP>|tmux 3.3a\x1B\\", nullptr, false},
        {"", nullptr, false},
        {"", "TMUX", false},
        {"", "STY", false},
    };
    for (const bool beforeAnyKey : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::PrintToString(std::string(c.Answer)) +
                         (beforeAnyKey ? " before any key" : " with a key"));
            const std::string out = firstFrame(c.Answer, c.Multiplexer, beforeAnyKey);
            EXPECT_EQ(repeatsPattern(out), c.Repeats);
            EXPECT_NE(out.find("VGA-Karte"), std::string::npos);
        }
}

// ncurses' stop handler would draw its screen again after the program gave
// the terminal back.
TEST(CursesTerminal, CloseGivesBackTheStopSignal) {
    TChild child = Spawn([] {
        TCursesTerminal t;
        if (!t.Open())
            return 2;
        t.Close();
        struct sigaction now {};
        // With a null new action the call only reads the current one.
        sigaction(SIGTSTP, nullptr, &now);
        // Status 3 tells a handler left in place apart from a failed Open, which gives 2.
        return now.sa_handler == SIG_DFL ? 0 : 3;
    });
    child.Rest();
    const int status = child.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(CursesTerminal, NoControlByteReachesTheTerminal) {
    TChild child = Spawn([] {
        TCursesTerminal t;
        if (!t.Open())
            return 2;
        Mark(0);
        TScreenBuffer frame(80, 25);
        // Four rows of 64 cells hold all the byte values: 0xB0, which is 176, lands in column 48
        // of row 2. The byte also serves as the attribute, so all 256 attributes are painted as
        // well.
        for (int b = 0; b < 256; ++b)
            frame.At(b % 64, b / 64) = {Cp437ToUnicode(static_cast<uint8_t>(b)),
                                        static_cast<TAttr>(b)};
        // Cells that did not go through the code page map or the display
        // decoder must not get through raw either.
        const char32_t raw[] = {U'\x1B', U'\x07',          U'\x0D',           U'\x08',
                                U'\x7F', U'\x85',          U'\x9B',           U'\u0301',
                                U'中',   char32_t{0xD800}, char32_t{0x110000}};
        int x = 0;
        // Row 6 is clear of the four rows filled above. The values include controls, a combining
        // mark, a double-width character, a surrogate and a number beyond the Unicode range, none
        // of which fits a single cell.
        for (char32_t ch : raw) frame.At(x++, 6) = {ch, 0x07};
        t.Present(frame, {0, 0}, TCursorShape::Hidden);
        Mark(1);
        t.Close();
        return 0;
    });
    child.UntilMark(0);
    const std::string out = child.UntilMark(1);
    child.Rest();
    EXPECT_EQ(child.Wait(), 0);

    std::set<char32_t> shown;
    // An empty result means that no control byte stood outside an escape sequence.
    EXPECT_EQ(ScanOutput(out, &shown), "");
    for (int b = 1; b < 256; ++b) {
        const char32_t glyph = Cp437ToUnicode(static_cast<uint8_t>(b));
        // Blanks are exempt, as a terminal can be made to show them by erasing or skipping cells
        // instead of sending a character.
        EXPECT_TRUE(glyph == U' ' || glyph == U'\u00A0' || shown.count(glyph)) << "byte " << b;
    }
    EXPECT_TRUE(shown.count(U'←'));  // ESC as its glyph
    // At least one of the raw values has to come out as the replacement character.
    EXPECT_TRUE(shown.count(U'\uFFFD'));
}

TEST(CursesTerminal, TerminalsWithFewerColoursOrNoUnicode) {
    const std::vector<int> brightColours = {38,  90,  91,  92,  93,  94,  95,  96, 97,
                                            100, 101, 102, 103, 104, 105, 106, 107};
    const std::vector<int> anyColour = {30, 31, 32, 33, 34, 35, 36, 37,
                                        40, 41, 42, 43, 44, 45, 46, 47};
    const struct {
        const char* Term;
        const char* Locale;
        std::vector<std::string_view> Present;
        std::vector<std::string_view> Absent;
        std::vector<int> AbsentSgr;
    } cases[] = {
        // Eight colours: bright text in bold, no bright colour numbers.
        {"xterm", "C.UTF-8", {"\x1B[1;", ";44m", "╔", "ä"}, {}, brightColours},
        // No colours: light backgrounds reversed.
        {"vt100", "C.UTF-8", {"\x1B[7m", "ä"}, {}, anyColour},
        // No Unicode: boxes from the line-drawing set, other letters as '?'.
        {"xterm-256color", "C", {"\x1B(0", "lq\x1B(B[", "?"}, {"ä", "╔"}, {}},
        {"vt100", "C", {"\x0E", "lq\x0F["}, {"ä", "╔"}, anyColour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Term) + " " + c.Locale);
        TChild child = Spawn(
            [] {
                TCursesTerminal t;
                if (!t.Open())
                    return 2;
                Mark(0);
                TScreenBuffer frame = DesktopFrame();
                frame.At(30, 10) = {U'ä', 0x1E};
                t.Present(frame, kCheckMark, TCursorShape::Underline);
                Mark(1);
                t.Close();
                return 0;
            },
            c.Term, c.Locale);
        child.UntilMark(0);
        const std::string out = child.UntilMark(1);
        child.Rest();
        EXPECT_EQ(child.Wait(), 0);
        EXPECT_EQ(ScanOutput(out, nullptr), "");
        for (std::string_view p : c.Present)
            EXPECT_NE(out.find(p), std::string::npos) << testing::PrintToString(std::string(p));
        for (std::string_view a : c.Absent)
            EXPECT_EQ(out.find(a), std::string::npos) << testing::PrintToString(std::string(a));
        const std::set<int> sgr = SgrNumbers(out);
        for (int n : c.AbsentSgr) EXPECT_EQ(sgr.count(n), 0u) << "SGR " << n;
    }
}

// 256 colours: the VGA shades from the fixed part of the palette, unless
// ZUX_COLORS=terminal keeps the terminal's own sixteen.
TEST(CursesTerminal, VgaColoursUnlessTheTerminalsPaletteIsWanted) {
    for (const char* setting : {"", "vga", "terminal"}) {
        SCOPED_TRACE(setting);
        TChild child = Spawn([setting] {
            // The empty string stands for an unset variable, which has to give the same colours as
            // "vga".
            if (*setting != '\0')
                setenv("ZUX_COLORS", setting, 1);
            else
                unsetenv("ZUX_COLORS");
            TCursesTerminal t;
            if (!t.Open())
                return 2;
            Mark(0);
            t.Present(DesktopFrame(), kCheckMark, TCursorShape::Underline);
            Mark(1);
            t.Close();
            return 0;
        });
        child.UntilMark(0);
        const std::string out = child.UntilMark(1);
        child.Rest();
        EXPECT_EQ(child.Wait(), 0);
        const bool terminal = std::string_view(setting) == "terminal";
        // 48;5;248 picks background 248 of the 256-colour palette, whereas 47 is one of the basic
        // colours that a user's colour scheme can change. Each setting must use one form and avoid
        // the other.
        EXPECT_EQ(out.find("48;5;248m") != std::string::npos, !terminal);
        EXPECT_EQ(out.find("47m") != std::string::npos, terminal);
    }
}

TEST(CursesTerminal, SignalsRestoreTheTerminal) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGABRT, SIGSEGV, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                    SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPIPE, SIGRTMIN + 3}) {
        SCOPED_TRACE(sig);
        TChild child = Spawn([sig] {
            TCursesTerminal t;
            if (!t.Open())
                return 2;
            t.Present(DesktopFrame(), kCheckMark, TCursorShape::Underline);
            Mark(1);
            char go = 0;
            // The child waits for a byte, so the parent can look at the terminal's settings before
            // anything happens. SIGABRT and SIGSEGV are then raised by the child itself, as in a
            // real crash; the others are sent by the parent.
            if (read(STDIN_FILENO, &go, 1) == 1 && (sig == SIGABRT || sig == SIGSEGV))
                raise(sig);
            // The child does nothing more of its own accord, so its end can only come from the
            // signal.
            for (;;) pause();
        });
        child.UntilMark(1);
        termios raw{};
        tcgetattr(child.Master, &raw);
        // Canonical mode must be off while the program runs. This makes the check after the signal
        // meaningful, and it lets the single byte "g" through without a line end.
        EXPECT_FALSE(raw.c_lflag & ICANON);
        child.Send("g");
        if (sig != SIGABRT && sig != SIGSEGV)
            kill(child.Pid, sig);
        // Returns once the child's side is closed, so the settings read next are the final ones.
        const std::string rest = child.Rest();
        termios after{};
        tcgetattr(child.Master, &after);
        const int status = child.Wait();
        // The child must die from the signal itself and not exit normally, so that a shell or
        // parent process learns the true cause.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        // In order: both mouse modes off, bracketed paste off, the Alt setting restored, normal
        // cursor keys, plain attributes, cursor visible, alternate screen left.
        for (std::string_view seq : {"\x1B[?1000l", "\x1B[?1006l", "\x1B[?2004l", "\x1B[?1036r",
                                     "\x1B[?1l", "\x1B[m", "\x1B[?25h", "\x1B[?1049l"})
            EXPECT_NE(rest.find(seq), std::string::npos)
                << testing::PrintToString(std::string(seq));
        EXPECT_TRUE(after.c_lflag & ICANON);
        EXPECT_TRUE(after.c_lflag & ECHO);
    }
}

// Alt sends ESC while the program runs in an xterm, and the xterm's own
// setting comes back on the way out; tmux and screen take Alt themselves.
// Without an alternate screen the desktop is cleared on leaving.
TEST(CursesTerminal, AltSendsEscapeInXtermAndLeavingIsClean) {
    const struct {
        const char* Term;
        const char* Multiplexer;
        bool AltEscape;
        std::string_view Leave;  // the last bytes on the way out
    } cases[] = {
        {"xterm-256color", nullptr, true, "\x1B[?1049l\x1B[23;0;0t"},
        {"xterm", nullptr, true, "\x1B[?1049l\x1B[23;0;0t"},
        {"xterm-256color", "TMUX", false, "\x1B[?1049l\x1B[23;0;0t"},
        {"screen", "STY", false, "\x1B[?1049l"},
        {"tmux-256color", "TMUX", false, "\x1B[?1049l"},
        {"vt100", nullptr, false, "\x1B[H\x1B[J"},
        {"linux", nullptr, false, "\x1B[H\x1B[J"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Term) + " " + (c.Multiplexer ? c.Multiplexer : ""));
        TChild child = Spawn(
            [&c] {
                UnderMultiplexer(c.Multiplexer);
                TCursesTerminal t;
                if (!t.Open())
                    return 2;
                Mark(0);
                t.Present(DesktopFrame(), kCheckMark, TCursorShape::Underline);
                Mark(1);
                t.Close();
                Mark(2);
                return 0;
            },
            c.Term);
        const std::string start = child.UntilMark(0);
        child.UntilMark(1);
        const std::string leave = child.UntilMark(2);
        child.Rest();
        EXPECT_EQ(child.Wait(), 0);
        EXPECT_EQ(start.find("\x1B[?1036s\x1B[?1036h") != std::string::npos, c.AltEscape)
            << testing::PrintToString(start);
        const size_t restore = leave.find("\x1B[?1036r");
        EXPECT_EQ(restore != std::string::npos, c.AltEscape) << testing::PrintToString(leave);
        EXPECT_TRUE(leave.ends_with(c.Leave)) << testing::PrintToString(leave);
        if (c.AltEscape) {
            EXPECT_LT(restore, leave.find(c.Leave));
        }
    }
}

// The answers to the queries at start that are still on their way when the
// program leaves are awaited and dropped: typed into the shell's command
// line they would be garbage there.
TEST(CursesTerminal, LateAnswersDoNotReachTheShell) {
    TChild child = Spawn([] {
        TCursesTerminal t;
        if (!t.Open())
            return 2;
        Mark(0);
        t.Close();
        // The shell reads raw, as readline does.
        termios raw{};
        tcgetattr(STDIN_FILENO, &raw);
        cfmakeraw(&raw);
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        pollfd in{STDIN_FILENO, POLLIN, 0};
        Say(poll(&in, 1, 300) > 0 ? "leak" : "clean");
        return 0;
    });
    const std::string start = child.UntilMark(0);
    EXPECT_NE(start.find("\x1B[>0q\x1B[c"), std::string::npos) << testing::PrintToString(start);
    usleep(30000);
    child.Send("\x1BP>|XTerm(379)\x1B\\\x1B[?64;1;2c");
    EXPECT_NE(child.Rest().find("<<clean>>"), std::string::npos);
    EXPECT_EQ(child.Wait(), 0);
}

// The title is set only where it can be put back: pushed and popped on the
// terminal's title stack (xterm's entry does it with the alternate screen),
// never in rxvt, which has no stack and does not tell its title.
TEST(CursesTerminal, TitleOnlyWhereItCanBePutBack) {
    const struct {
        const char* Term;
        const char* Multiplexer;
        bool Title;
    } cases[] = {
        {"xterm-256color", nullptr, true},
        {"xterm", nullptr, true},
        {"tmux-256color", "TMUX", true},
        {"screen", "STY", true},
        {"rxvt-unicode-256color", nullptr, false},
        {"rxvt-unicode", nullptr, false},
        {"linux", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Term);
        TChild child = Spawn(
            [&c] {
                UnderMultiplexer(c.Multiplexer);
                TCursesTerminal t;
                if (!t.Open())
                    return 2;
                t.SetTitle("ZUX-Titel");
                t.Close();
                return 0;
            },
            c.Term);
        const std::string out = child.Rest();
        EXPECT_EQ(child.Wait(), 0);
        EXPECT_EQ(out.find("ZUX-Titel") != std::string::npos, c.Title)
            << testing::PrintToString(out);
    }
}

void WriteCleanupMark() {
    // Runs inside a signal handler, where write is permitted but stdio is not. The length 11 is
    // that of the text without its terminating zero.
    [[maybe_unused]] const ssize_t w = write(STDOUT_FILENO, "<<cleanup>>", 11);
}

// The application's cleanup (a temporary file to unlink) runs before the
// terminal is given back, with or without a terminal open; a signal the
// parent ignores stays ignored.
TEST(CursesTerminal, FatalSignalsRunTheCleanupFirst) {
    for (bool withTerminal : {true, false}) {
        SCOPED_TRACE(withTerminal);
        TChild child = Spawn([withTerminal] {
            // Set before the terminal is opened, as if inherited from a parent that ignores the
            // signal.
            signal(SIGUSR2, SIG_IGN);
            SetSignalCleanup(WriteCleanupMark);
            TCursesTerminal t;
            if (withTerminal && !t.Open())
                return 2;
            // Has to do nothing. If a handler had replaced the ignored state, the child would die
            // here and marker 1 would never come.
            raise(SIGUSR2);
            Mark(1);
            for (;;) pause();
        });
        child.UntilMark(1);
        kill(child.Pid, SIGTERM);
        const std::string rest = child.Rest();
        const int status = child.Wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        const size_t mark = rest.find("<<cleanup>>");
        ASSERT_NE(mark, std::string::npos) << testing::PrintToString(rest);
        // The search for the sequence begins at the cleanup's mark, so it also proves the order.
        // Without an open terminal the mark has to be the sole output.
        if (withTerminal)
            EXPECT_NE(rest.find("\x1B[?1049l", mark), std::string::npos);
        else
            EXPECT_EQ(rest, "<<cleanup>>");
    }
}

// The terminal closed under a program that does not get (or ignores) the
// hang-up signal: the end of input ends it as the signal would.
TEST(CursesTerminal, EndOfInputEndsLikeAHangUp) {
    for (const char* parent : {"ignored", "blocked"}) {
        SCOPED_TRACE(parent);
        const bool ignore = std::string_view(parent) == "ignored";
        TChild child = Spawn([ignore] {
            if (ignore) {
                signal(SIGHUP, SIG_IGN);
            } else {
                // A blocked signal stays pending instead of being delivered, so here too the
                // hang-up does not end the child by itself.
                sigset_t set;
                sigemptyset(&set);
                sigaddset(&set, SIGHUP);
                sigprocmask(SIG_BLOCK, &set, nullptr);
            }
            SetSignalCleanup(WriteCleanupMark);
            TCursesTerminal t;
            if (!t.Open())
                return 2;
            Mark(1);
            // Waits without a time limit and never leaves the loop, so the process can only be
            // ended from within WaitEvent or by a signal.
            for (;;) t.WaitEvent(-1);
        });
        child.UntilMark(1);
        // Closing the master is what hangs up the terminal. It is closed here, so the child is
        // reaped by hand below instead of through Wait, which would close the descriptor again.
        close(child.Master);
        int status = 0;
        // A program that keeps running is the fault: killed after a while, so
        // the test fails instead of hanging.
        for (int i = 0; i < 1000 && waitpid(child.Pid, &status, WNOHANG) == 0; ++i) usleep(10000);
        // If the loop has already reaped the child, this call returns -1 and leaves status as it
        // was. It returns 0 only for a child still running after about 10 seconds.
        if (waitpid(child.Pid, &status, WNOHANG) == 0) {
            kill(child.Pid, SIGKILL);
            waitpid(child.Pid, &status, 0);
        }
        // The child has to die from SIGHUP although it ignored or blocked it, so the backend must
        // undo that before passing the signal on to itself.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
    }
}

TEST(CursesTerminal, ExitWithoutCloseRestoresTheTerminal) {
    // Never closed: once leaked, once as a static object whose destructor
    // runs after the exit handlers.
    for (bool asStatic : {false, true}) {
        SCOPED_TRACE(asStatic);
        TChild child = Spawn([asStatic] {
            static TCursesTerminal owned;
            // The static object exists before Open is called, and exit undoes things in reverse
            // order, so its destructor runs after the handlers that Open registers. The one from
            // new is never destroyed, which leaves the handlers alone to restore the terminal.
            TCursesTerminal* t = asStatic ? &owned : new TCursesTerminal;
            if (!t->Open())
                return 2;
            t->Present(DesktopFrame(), kCheckMark, TCursorShape::Hidden);
            Mark(1);
            // A plain return would end in Spawn's _exit, which skips the exit handlers and static
            // destructors under test.
            std::exit(0);
        });
        child.UntilMark(1);
        const std::string rest = child.Rest();
        child.Wait();
        // After this point just the sequence that restores the window title may follow. If there
        // is none, both searches below find nothing and still agree.
        const size_t leave = rest.find("\x1B[?1049l");
        ASSERT_NE(leave, std::string::npos);
        EXPECT_NE(rest.find("\x1B[?1000l"), std::string::npos);
        // Nothing is sent to the shell's screen after leaving the program's.
        EXPECT_EQ(rest.find("\x1B[", leave + 1), rest.find("\x1B[23;0;0t", leave))
            << testing::PrintToString(rest.substr(leave));
    }
}

TEST(CursesTerminal, InputAndResize) {
    TChild child = Spawn([] {
        TCursesTerminal t;
        if (!t.Open())
            return 2;
        Mark(0);
        // Seven events are expected: five from the table of steps, one from the resize and one
        // from the continue signal.
        for (int i = 0; i < 7; ++i) {
            const TEvent e = t.WaitEvent(10000);
            char buf[64];
            if (e.What == evKeyDown)
                std::snprintf(buf, sizeof buf, "K%04X", e.KeyDown.KeyCode);
            else if (e.What == evResize)
                std::snprintf(buf, sizeof buf, "R%dx%d", t.Size().X, t.Size().Y);
            else if (e.What == evMouseDown)
                std::snprintf(buf, sizeof buf, "D%d,%d", e.Mouse.Where.X, e.Mouse.Where.Y);
            else
                std::snprintf(buf, sizeof buf, "E%X", e.What);
            Say(buf);
        }
        // Nothing comes: the wait ends empty.
        Say(t.WaitEvent(30).What == evNothing ? "idle" : "busy");
        t.Close();
        return 0;
    });
    child.UntilMark(0);
    // Up, Alt+F4, Alt+x, Esc on its own and a press of the left mouse button. Mouse reports count
    // from 1, so column 5 and row 3 become the cell (4, 2).
    const struct {
        std::string_view Send;
        std::string_view Expect;
    } steps[] = {
        {"\x1B[A", "<<K4800>>"}, {"\x1B[1;3S", "<<K6B00>>"},   {"\x1Bx", "<<K2D00>>"},
        {"\x1B", "<<K011B>>"},   {"\x1B[<0;5;3M", "<<D4,2>>"},
    };
    for (const auto& s : steps) {
        // Each reply is awaited before the next bytes are sent. A lone ESC would otherwise join up
        // with what follows and be taken for the start of a sequence.
        child.Send(s.Send);
        // Until drops the marker it searched for, so the closing brackets are put back for the
        // comparison.
        EXPECT_EQ(child.Until(">>") + ">>", s.Expect);
    }
    winsize ws{};
    ws.ws_col = 100;
    ws.ws_row = 30;
    // Setting the size on the master makes the kernel send SIGWINCH to the child.
    ioctl(child.Master, TIOCSWINSZ, &ws);
    EXPECT_EQ(child.Until(">>") + ">>", "<<R100x30>>");
    // Continued after a stop: painted anew, as after a resize.
    kill(child.Pid, SIGCONT);
    // The size has not changed since the last event, so this one can only come from the continue
    // signal.
    EXPECT_EQ(child.Until(">>") + ">>", "<<R100x30>>");
    EXPECT_EQ(child.Until(">>") + ">>", "<<idle>>");
    child.Rest();
    EXPECT_EQ(child.Wait(), 0);
}

TEST(CursesTerminal, OpenNeedsATerminalThatCanDrawAScreen) {
    const struct {
        int Redirected;  // to /dev/null, or -1
        const char* Term;
    } cases[] = {
        {STDIN_FILENO, "xterm-256color"},
        {STDOUT_FILENO, "xterm-256color"},
        {-1, "no-such-terminal"},
        {-1, "dumb"},
        {-1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Term);
        TChild child = Spawn(
            [&c] {
                // Replaces one end of the terminal while the other stays connected, so Open has to
                // check input and output separately.
                if (c.Redirected >= 0)
                    dup2(open("/dev/null", O_RDWR), c.Redirected);
                TCursesTerminal t;
                const bool opened = t.Open();
                // Standard output may be /dev/null by now, so the reason is sent through standard
                // error, which is still the pseudo-terminal.
                Say(opened ? "opened" : t.LastError(), STDERR_FILENO);
                // The usual meaning is turned round: a successful Open is the failure here.
                return opened ? 1 : 0;
            },
            c.Term);
        const std::string said = child.Rest();
        EXPECT_EQ(child.Wait(), 0) << said;
        // Nothing but the reason, on one line.
        ASSERT_TRUE(said.starts_with("<<")) << testing::PrintToString(said);
        // The text between the brackets: it starts at 2, and the position of ">>" less 2 is its
        // length. Because the output has to begin with "<<", a failed Open may not have sent
        // anything to the terminal before it.
        const std::string reason = said.substr(2, said.find(">>") - 2);
        EXPECT_FALSE(reason.empty());
        EXPECT_EQ(reason.find('\n'), std::string::npos);
    }
}

}  // namespace
