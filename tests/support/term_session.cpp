// SPDX-License-Identifier: MIT
#include "tests/support/term_session.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <thread>

#include "text/utf8.h"

// Runs a program on a pseudo terminal and mirrors its screen in a libvterm emulator. Output
// travels from Pump through Feed, which records the raw bytes, expands repeats and hands the
// result to the emulator. Input travels the other way: keys, mouse events and the emulator's
// answers collect in replies_, move to toChild_ and are written by WritePending. There is no
// background thread, so the screen getters show the state as of the last call that pumped; wait or
// pump before looking.
extern char** environ;

namespace {

// The program under test tells a lone Esc from Alt+key by a 25 ms timeout;
// the pause after Esc must clearly outlast it, also on a loaded CI machine.
constexpr int kEscPauseMs = 60;
// A child that stops reading its input must not hang the test for ever.
constexpr int kWriteTimeoutMs = 5000;

// Position of the last occurrence of a sequence, or npos.
size_t LastOf(const std::string& raw, std::string_view seq) {
    return raw.rfind(seq);
}

// True when the last "on" sequence (if any) was followed by an "off" one.
bool SwitchedOff(const std::string& raw, std::string_view on, std::string_view off) {
    size_t lastOn = LastOf(raw, on);
    if (lastOn == std::string::npos) {
        // A mode that was not switched on at all counts as switched off.
        return true;
    }
    size_t lastOff = LastOf(raw, off);
    // The order of the last two sequences decides: on at byte 10 and off at 40 gives true, a
    // further on at 50 gives false.
    return lastOff != std::string::npos && lastOff > lastOn;
}

const std::map<std::string, VTermKey, std::less<>>& NamedKeys() {
    // The transparent comparator std::less<> lets Key look up a string_view without building a
    // std::string first.
    static const std::map<std::string, VTermKey, std::less<>> keys = {
        {"Enter", VTERM_KEY_ENTER},
        {"Tab", VTERM_KEY_TAB},
        {"Backspace", VTERM_KEY_BACKSPACE},
        {"Esc", VTERM_KEY_ESCAPE},
        {"Up", VTERM_KEY_UP},
        {"Down", VTERM_KEY_DOWN},
        {"Left", VTERM_KEY_LEFT},
        {"Right", VTERM_KEY_RIGHT},
        {"Ins", VTERM_KEY_INS},
        {"Del", VTERM_KEY_DEL},
        {"Home", VTERM_KEY_HOME},
        {"End", VTERM_KEY_END},
        {"PgUp", VTERM_KEY_PAGEUP},
        {"PgDn", VTERM_KEY_PAGEDOWN},
    };
    return keys;
}

}  // namespace

int64_t TTermSession::NowNs() {
    // The steady clock does not jump when the system time is set, so deadlines computed from it
    // hold.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The sizes are read from options_, because the parameter has been moved from by then. This relies
// on options_ being declared before cols_ and rows_ in the class, as members are initialised in
// declaration order.
TTermSession::TTermSession(Options options)
    : options_(std::move(options)), cols_(options_.Cols), rows_(options_.Rows) {
    vt_ = vterm_new(rows_, cols_);
    vterm_set_utf8(vt_, 1);
    // libvterm calls this both for answers to queries and for the keys and mouse events it
    // encodes. The bytes are merely collected here; Feed and FlushTerminalReplies pass them on
    // once the libvterm call has returned.
    vterm_output_set_callback(
        vt_,
        [](const char* s, size_t len, void* user) {
            static_cast<TTermSession*>(user)->replies_.append(s, len);
        },
        this);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    // Static, so the table outlives each session that has given its address to libvterm.
    static const VTermScreenCallbacks callbacks = [] {
        VTermScreenCallbacks cb{};
        cb.settermprop = [](VTermProp prop, VTermValue* val, void* user) {
            return TTermSession::OnSetTermProp(static_cast<int>(prop), val, user);
        };
        return cb;
    }();
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    // The reset follows the installation of the callbacks, so that property changes it makes reach
    // OnSetTermProp as well.
    vterm_screen_reset(screen_, 1);
    Spawn(options_);
}

TTermSession::~TTermSession() {
    // Once exited_ is set the child has been reaped and its pid may belong to another process, so
    // it must not be signalled any more.
    if (pid_ > 0 && !exited_) {
        kill(pid_, SIGKILL);
        int status = 0;
        // Waiting for the killed child keeps it from staying behind as a zombie; a wait
        // interrupted by a signal is repeated.
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (master_ >= 0) {
        close(master_);
    }
    if (vt_ != nullptr) {
        vterm_free(vt_);
    }
}

// Called by libvterm while it processes input, so the mode getters change during Feed. Taking int
// and void* instead of the libvterm types lets the header do without vterm.h. The return value 1
// tells libvterm that the property was accepted.
int TTermSession::OnSetTermProp(int prop, void* value, void* user) {
    auto* self = static_cast<TTermSession*>(user);
    auto* val = static_cast<VTermValue*>(value);
    switch (static_cast<VTermProp>(prop)) {
        case VTERM_PROP_ALTSCREEN:
            self->altScreen_ = val->boolean != 0;
            break;
        case VTERM_PROP_CURSORVISIBLE:
            self->cursorVisible_ = val->boolean != 0;
            break;
        case VTERM_PROP_MOUSE:
            self->mouseMode_ = val->number;
            break;
        case VTERM_PROP_TITLE:
            self->title_ = val->string != nullptr ? val->string : "";
            break;
        default:
            break;
    }
    return 1;
}

void TTermSession::Spawn(const Options& options) {
    // Everything the child needs is built before fork(): after it only
    // async-signal-safe calls are made.
    std::vector<std::string> envStrings;
    // A map gives one entry per name, and options.Env is laid over the defaults: a TERM given
    // there replaces xterm-256color.
    std::map<std::string, std::string> overrides = {
        {"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}, {"LC_ALL", "C.UTF-8"}};
    for (const auto& [k, v] : options.Env) {
        overrides[k] = v;
    }
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        std::string key = entry.substr(0, entry.find('='));
        // Inherited entries that are overridden are dropped, so the child does not see a name
        // twice. COLUMNS and LINES are dropped from the inherited environment, but still reach the
        // child when options.Env names them.
        if (overrides.count(key) != 0 || key == "COLUMNS" || key == "LINES") {
            continue;
        }
        envStrings.push_back(entry);
    }
    for (const auto& [k, v] : overrides) {
        envStrings.push_back(k + "=" + v);
    }
    std::vector<char*> envp;
    // The pointers refer into the strings of envStrings, so that vector must not change from here
    // until execve; growing it could move the characters. The same holds for argStrings and argv
    // below.
    for (auto& s : envStrings) {
        envp.push_back(s.data());
    }
    envp.push_back(nullptr);

    std::vector<std::string> argStrings;
    argStrings.push_back(options.Program);
    argStrings.insert(argStrings.end(), options.Args.begin(), options.Args.end());
    std::vector<char*> argv;
    for (auto& s : argStrings) {
        argv.push_back(s.data());
    }
    argv.push_back(nullptr);

    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols_);
    ws.ws_row = static_cast<unsigned short>(rows_);
    // Gives the child the slave side as its controlling terminal and as descriptors 0, 1 and 2.
    // The window size is passed along, so it is already right when the program first asks for it.
    pid_ = forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ < 0) {
        throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
    }
    if (pid_ == 0) {
        if (!options.KeyboardSignals) {
            termios t;
            if (tcgetattr(0, &t) == 0) {
                // Without ISIG, Ctrl+C reaches the program as byte 0x03 instead of raising SIGINT.
                // It is cleared before execve, so the program finds the terminal in this state
                // when it starts.
                t.c_lflag &= ~static_cast<tcflag_t>(ISIG);
                tcsetattr(0, TCSANOW, &t);
            }
        }
        if (options.IgnoreHangUp) {
            // An ignored signal stays ignored across execve, while a handler would be reset to the
            // default.
            signal(SIGHUP, SIG_IGN);
        }
        if (!options.Cwd.empty() && chdir(options.Cwd.c_str()) != 0) {
            const char msg[] = "term_session: cannot change directory\n";
            ssize_t ignored = write(2, msg, sizeof msg - 1);
            (void)ignored;
            // _exit leaves out the exit handlers and the flushing of stdio buffers, which the
            // child has as copies of the parent's.
            _exit(126);
        }
        // execve does not search PATH, so Program has to be a path. It returns only on failure;
        // the message then shows up on the emulated screen and the exit code is 127.
        execve(argv[0], argv.data(), envp.data());
        const char msg[] = "term_session: cannot start the program\n";
        ssize_t ignored = write(2, msg, sizeof msg - 1);
        (void)ignored;
        _exit(127);
    }
    // With a non-blocking master, Pump can read until nothing is left and WritePending notices a
    // full pty instead of hanging in write.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

// A state machine whose state outlives the call, so a sequence or character split between two
// reads is still recognised. Everything but a repeat is passed through. For example "ab" followed
// by ESC [ 3 b comes out as "abbbb": the b that was printed and three more.
std::string TTermSession::TRepExpander::Filter(const char* bytes, size_t len) {
    std::string out;
    out.reserve(len);
    for (size_t i = 0; i < len; ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        switch (state_) {
            case State::Ground:
                if (c == 0x1b) {
                    // Half a character collected so far is abandoned, but last_ stays, so a repeat
                    // after a colour or cursor sequence still has its character.
                    state_ = State::Esc;
                    glyph_.clear();
                    need_ = 0;
                    break;  // sent on with the byte that follows it
                } else if (need_ > 0 && (c & 0xC0) == 0x80) {
                    glyph_ += static_cast<char>(c);
                    if (--need_ == 0) {
                        // last_ changes only when the character is complete, so a repeat cannot
                        // emit part of one.
                        last_ = glyph_;
                    }
                } else if (c >= 0xC0 && c < 0xF8) {
                    glyph_.assign(1, static_cast<char>(c));
                    // The lead byte tells how many continuation bytes follow. For the euro sign,
                    // E2 82 AC, need_ starts at 2 and last_ is set when AC arrives.
                    need_ = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
                } else if (c >= 0x20 && c < 0x7f) {
                    last_.assign(1, static_cast<char>(c));
                    need_ = 0;
                } else {
                    // Control characters and malformed bytes end a character in progress and leave
                    // last_ as it was.
                    need_ = 0;
                }
                out += static_cast<char>(c);
                break;
            case State::Esc:
                if (c == 0x1b) {
                    // The first Esc is released and the second one held back in its place, so the
                    // state does not change.
                    out += '\x1b';
                } else if (c == '[') {
                    state_ = State::Csi;
                    csi_ = "\x1b[";
                } else {
                    // These four bytes open OSC, DCS, APC and PM strings. Their contents are
                    // passed on without touching last_, so the text of a window title is not taken
                    // for a printed character.
                    state_ = c == ']' || c == 'P' || c == '_' || c == '^' ? State::String
                                                                          : State::Ground;
                    out += '\x1b';
                    out += static_cast<char>(c);
                }
                break;
            case State::Csi:
                if (c == 0x1b) {
                    // Broken off by a new sequence: hand over what there is.
                    out += csi_;
                    state_ = State::Esc;
                    break;
                }
                csi_ += static_cast<char>(c);
                if (c >= 0x40 && c <= 0x7e) {
                    state_ = State::Ground;
                    // True when nothing but digits stands between the bracket and the final byte.
                    // ESC [ b and ESC [ 12 b qualify; ESC [ ? 3 b does not and is passed on
                    // unchanged.
                    bool plain = csi_.find_first_not_of("0123456789", 2) == csi_.size() - 1;
                    if (c == 'b' && plain && !last_.empty()) {
                        // A sequence of three bytes has no parameter and means one repeat; a
                        // parameter of 0 is raised to 1 below. The cap of 100000 bounds the output
                        // that a huge count can produce.
                        int n = csi_.size() > 3 ? std::atoi(csi_.c_str() + 2) : 1;
                        for (int k = 0; k < std::max(n, 1) && k < 100000; ++k) {
                            out += last_;
                        }
                    } else {
                        out += csi_;
                    }
                } else if (csi_.size() > 256) {
                    // A sequence that finds no final byte is handed over after 257 bytes, so csi_
                    // cannot grow without limit.
                    out += csi_;
                    state_ = State::Ground;
                }
                break;
            case State::String:
                out += static_cast<char>(c);
                if (c == 0x07) {
                    state_ = State::Ground;
                } else if (c == 0x1b) {
                    state_ = State::StringEsc;
                }
                break;
            case State::StringEsc:
                out += static_cast<char>(c);
                // Esc and a backslash together end the string; Esc before another byte returns to
                // it.
                state_ = c == '\\' ? State::Ground : State::String;
                break;
        }
    }
    return out;
}

// The steps are ordered: the version answer is queued before the emulator sees the bytes, so it
// goes out ahead of the emulator's own replies to the same output.
void TTermSession::Feed(const char* bytes, size_t len) {
    const size_t before = raw_.size();
    raw_.append(bytes, len);
    if (!options_.VersionAnswer.empty()) {
        // A query may arrive in two reads.
        constexpr std::string_view kQuery = "\x1b[>0q";
        // The query has five bytes, so the search starts four bytes before the new data. With 100
        // bytes already there it starts at 96: a query split between reads is found, while one
        // that ended in the old data cannot match and be answered twice.
        for (size_t at =
                 raw_.find(kQuery, before >= kQuery.size() ? before - kQuery.size() + 1 : 0);
             at != std::string::npos; at = raw_.find(kQuery, at + kQuery.size())) {
            toChild_ += options_.VersionAnswer;
        }
    }
    lastOutputNs_ = NowNs();
    std::string expanded = rep_.Filter(bytes, len);
    vterm_input_write(vt_, expanded.data(), expanded.size());
    // Answers to the program's queries (cursor position, device attributes)
    // go back to it as a terminal would send them.
    toChild_ += replies_;
    replies_.clear();
}

bool TTermSession::Pump(int timeoutMs) {
    // After the end of output the time is slept away instead, since callers that loop on Pump
    // until a deadline would otherwise spin.
    if (eof_) {
        if (timeoutMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        }
        return false;
    }
    pollfd pfd{master_, POLLIN, 0};
    int r = poll(&pfd, 1, timeoutMs);
    if (r <= 0) {
        return false;
    }
    bool any = false;
    char buf[65536];
    for (;;) {
        // Reads until the pty is drained. timeoutMs limits just the wait for the first byte, so a
        // program that keeps writing can hold the call longer.
        ssize_t n = read(master_, buf, sizeof buf);
        if (n > 0) {
            Feed(buf, static_cast<size_t>(n));
            any = true;
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            // EIO: every holder of the slave side has closed it.
            eof_ = true;
        }
        break;
    }
    // WritePending itself calls Pump while the pty is full; writing_ stops that inner call from
    // starting a second write loop.
    if (!toChild_.empty() && !writing_) {
        WritePending();
    }
    return any;
}

void TTermSession::WritePending() {
    writing_ = true;
    // The deadline covers the whole call, not a single write.
    int64_t deadline = NowNs() + int64_t{kWriteTimeoutMs} * 1000000;
    while (!toChild_.empty() && !eof_) {
        ssize_t n = write(master_, toChild_.data(), toChild_.size());
        if (n > 0) {
            // Removing just what was accepted keeps the order. An inner Pump may append to
            // toChild_ meanwhile, which is why the data pointer is fetched anew in each round.
            toChild_.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            break;
        }
        if (NowNs() > deadline) {
            // What could not be written stays in toChild_ and is tried again by the next Pump that
            // sees output or the next Send. The caller is not told.
            break;
        }
        // The pty is full: keep reading the child's output so it can go on
        // and take more input, instead of both sides blocking.
        pollfd pfd{master_, POLLIN | POLLOUT, 0};
        poll(&pfd, 1, 20);
        if ((pfd.revents & POLLIN) != 0) {
            Pump(0);
        }
    }
    if (eof_) {
        // Nobody is left to read the input, so it is dropped.
        toChild_.clear();
    }
    writing_ = false;
}

void TTermSession::FlushTerminalReplies() {
    toChild_ += replies_;
    replies_.clear();
    WritePending();
}

void TTermSession::Send(std::string_view bytes) {
    toChild_.append(bytes);
    WritePending();
}

void TTermSession::Type(std::string_view utf8) {
    Send(utf8);
}

void TTermSession::Key(std::string_view name) {
    int mod = VTERM_MOD_NONE;
    std::string_view rest = name;
    for (;;) {
        // The length test asks for at least one character after the prefix: "Alt++" is Alt with
        // the plus key, while "Alt+" alone ends in the exception below. Prefixes may come in any
        // order.
        if (rest.size() > 4 && rest.substr(0, 4) == "Alt+") {
            mod |= VTERM_MOD_ALT;
            rest.remove_prefix(4);
        } else if (rest.size() > 5 && rest.substr(0, 5) == "Ctrl+") {
            mod |= VTERM_MOD_CTRL;
            rest.remove_prefix(5);
        } else if (rest.size() > 6 && rest.substr(0, 6) == "Shift+") {
            mod |= VTERM_MOD_SHIFT;
            rest.remove_prefix(6);
        } else {
            break;
        }
    }
    auto vmod = static_cast<VTermModifier>(mod);
    const auto& keys = NamedKeys();
    if (auto it = keys.find(rest); it != keys.end()) {
        vterm_keyboard_key(vt_, it->second, vmod);
    } else if (rest == "Space") {
        vterm_keyboard_unichar(vt_, ' ', vmod);
    } else if (rest.size() >= 2 && rest.size() <= 3 && rest[0] == 'F' &&
               std::isdigit(static_cast<unsigned char>(rest[1])) &&
               (rest.size() == 2 || std::isdigit(static_cast<unsigned char>(rest[2])))) {
        // One or two digits follow the F, so F0 and F13 get here and are refused. A lone "F" is
        // the letter and is handled by the branch below.
        int n = std::stoi(std::string(rest.substr(1)));
        if (n < 1 || n > 12) {
            throw std::invalid_argument("unknown key: " + std::string(name));
        }
        vterm_keyboard_key(vt_, static_cast<VTermKey>(VTERM_KEY_FUNCTION(n)), vmod);
    } else if (rest.size() == 1 && std::isprint(static_cast<unsigned char>(rest[0]))) {
        char c = rest[0];
        // A terminal sends Alt+X as ESC x: the letter of the key, not of
        // Shift+key, unless Shift is named.
        if ((mod & (VTERM_MOD_ALT | VTERM_MOD_CTRL)) != 0 && (mod & VTERM_MOD_SHIFT) == 0) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if ((mod & VTERM_MOD_CTRL) != 0 && std::isalpha(static_cast<unsigned char>(c))) {
            std::string seq;
            if ((mod & VTERM_MOD_ALT) != 0) {
                seq += '\x1b';
            }
            // Ctrl keeps the low five bits of the letter: c is 0x63, so Ctrl+C sends 0x03, and
            // Ctrl+Alt+C sends Esc before it. These bytes are sent directly, without the emulator.
            seq += static_cast<char>(std::tolower(static_cast<unsigned char>(c)) & 0x1F);
            Send(seq);
            return;
        }
        // Shift is removed because the character is sent in the case it was named: "Shift+A" sends
        // A.
        vterm_keyboard_unichar(vt_, static_cast<unsigned char>(c),
                               static_cast<VTermModifier>(mod & ~VTERM_MOD_SHIFT));
    } else {
        throw std::invalid_argument("unknown key: " + std::string(name));
    }
    FlushTerminalReplies();
    if (rest == "Esc" && mod == VTERM_MOD_NONE) {
        int64_t until = NowNs() + int64_t{kEscPauseMs} * 1000000;
        for (int64_t now = NowNs(); now < until; now = NowNs()) {
            // Output is still read during the pause. Adding 1 rounds the wait up, so the last
            // fraction of a millisecond does not become a busy loop of zero timeouts.
            Pump(static_cast<int>((until - now) / 1000000) + 1);
        }
    }
}

void TTermSession::SendMouse(int x, int y, int button, bool pressed) {
    // libvterm takes the row before the column. Button 0 stands for a move alone, and the emulator
    // decides from the mouse mode whether bytes result.
    vterm_mouse_move(vt_, y, x, VTERM_MOD_NONE);
    if (button > 0) {
        vterm_mouse_button(vt_, button, pressed, VTERM_MOD_NONE);
    }
    FlushTerminalReplies();
}

void TTermSession::Click(int x, int y) {
    SendMouse(x, y, 1, true);
    SendMouse(x, y, 1, false);
}

void TTermSession::Drag(int x0, int y0, int x1, int y1) {
    SendMouse(x0, y0, 1, true);
    // The longer axis sets the number of steps, so no move skips a cell. From (2,1) to (6,3) there
    // are four, through (3,1), (4,2), (5,2) and (6,3). Within one cell there are none, just press
    // and release.
    int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 1; i <= steps; ++i) {
        SendMouse(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, 0, false);
    }
    SendMouse(x1, y1, 1, false);
}

bool TTermSession::WaitUntil(const std::function<bool()>& pred, int timeoutMs) {
    int64_t deadline = NowNs() + int64_t{timeoutMs} * 1000000;
    // Output that is already waiting is taken in first, and the predicate is tested at least once
    // even with a timeout of 0.
    Pump(0);
    for (;;) {
        if (pred()) {
            return true;
        }
        int64_t left = deadline - NowNs();
        if (left <= 0) {
            return false;
        }
        // The wait is capped at 50 ms so that a predicate that depends on something other than
        // output, such as a file, is also tested again.
        Pump(static_cast<int>(std::min<int64_t>(left / 1000000 + 1, 50)));
    }
}

bool TTermSession::WaitForText(std::string_view utf8, int timeoutMs) {
    return WaitUntil([&] { return Screen().find(utf8) != std::string::npos; }, timeoutMs);
}

bool TTermSession::WaitQuiet(int quietMs, int timeoutMs) {
    int64_t start = NowNs();
    int64_t deadline = start + int64_t{timeoutMs} * 1000000;
    // Silence is counted from the call, so even an idle program costs the full quietMs. A quietMs
    // longer than timeoutMs therefore ends in false.
    int64_t quietSince = start;
    for (;;) {
        int64_t now = NowNs();
        if (now - quietSince >= int64_t{quietMs} * 1000000) {
            return true;
        }
        if (now >= deadline) {
            return false;
        }
        int64_t untilQuiet = quietSince + int64_t{quietMs} * 1000000 - now;
        if (Pump(static_cast<int>(std::min(untilQuiet, deadline - now) / 1000000) + 1)) {
            quietSince = NowNs();
        }
    }
}

int TTermSession::RowOf(std::string_view utf8) const {
    for (int y = 0; y < Rows(); ++y) {
        if (Row(y).find(utf8) != std::string::npos) {
            return y;
        }
    }
    return -1;
}

int TTermSession::ColumnOf(int y, std::string_view utf8) const {
    const std::string row = Row(y);
    const size_t at = row.find(utf8);
    if (at == std::string::npos) {
        return -1;
    }
    int cells = 0;
    for (size_t i = 0; i < at; ++i) {
        // Continuation bytes are not counted: in "é|" the bar stands at byte 2 but in column 1.
        cells += (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80 ? 1 : 0;
    }
    return cells;
}

std::string TTermSession::Row(int y) const {
    std::string out;
    VTermScreenCell cell;
    for (int x = 0; x < cols_; ++x) {
        vterm_screen_get_cell(screen_, VTermPos{y, x}, &cell);
        if (cell.chars[0] == static_cast<uint32_t>(-1)) {
            continue;  // right half of a wide character
        }
        if (cell.chars[0] == 0) {
            out += ' ';
        } else {
            // A cell can hold a base character and combining marks; they are written out together.
            for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
                AppendUtf8(out, cell.chars[i]);
            }
        }
        if (cell.width > 1) {
            x += cell.width - 1;
        }
    }
    return out;
}

std::string TTermSession::Screen() const {
    std::string out;
    for (int y = 0; y < rows_; ++y) {
        if (y > 0) {
            out += '\n';
        }
        out += Row(y);
    }
    return out;
}

std::string TTermSession::ScreenWithoutClock() const {
    std::string out;
    std::string first;
    VTermScreenCell cell;
    for (int x = 0; x < cols_; ++x) {
        vterm_screen_get_cell(screen_, VTermPos{0, x}, &cell);
        // On 80 columns this blanks 71 to 79. Blanks instead of omission keep the row's length, so
        // two screens can be compared directly.
        if (x >= cols_ - 9 || cell.chars[0] == 0) {
            first += ' ';
        } else if (cell.chars[0] != static_cast<uint32_t>(-1)) {
            AppendUtf8(first, cell.chars[0]);
        }
    }
    out = first;
    for (int y = 1; y < rows_; ++y) {
        out += '\n';
        out += Row(y);
    }
    return out;
}

namespace {

// The 16 colours as a VGA card shows them, in the terminal's (ANSI) order.
constexpr int kVgaRgb[16][3] = {
    {0x00, 0x00, 0x00}, {0xAA, 0x00, 0x00}, {0x00, 0xAA, 0x00}, {0xAA, 0x55, 0x00},
    {0x00, 0x00, 0xAA}, {0xAA, 0x00, 0xAA}, {0x00, 0xAA, 0xAA}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0xFF, 0x55, 0x55}, {0x55, 0xFF, 0x55}, {0xFF, 0xFF, 0x55},
    {0x55, 0x55, 0xFF}, {0xFF, 0x55, 0xFF}, {0x55, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};

// xterm's colours 16 to 255 (its 256colres.pl): a 6 x 6 x 6 cube, 24 greys.
int Xterm256Rgb(int index) {
    // Expects an index from 16 up. Index 232 gives grey level 8 and 255 gives 238. In the cube,
    // 124 has offset 108, which splits into levels 3, 0 and 0 and gives 175, 0, 0; VgaIndexOf then
    // finds entry 1, whose red is 170.
    if (index >= 232) {
        const int v = 8 + 10 * (index - 232);
        return v << 16 | v << 8 | v;
    }
    constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
    const int i = index - 16;
    return kLevels[i / 36] << 16 | kLevels[i / 6 % 6] << 8 | kLevels[i % 6];
}

// The ANSI index of the VGA colour within a few steps of each channel, or -1.
int VgaIndexOf(int r, int g, int b) {
    // Different entries of the table are at least 0x55 apart in some channel, more than twice this
    // tolerance, so at most one can match.
    constexpr int kNear = 0x18;
    for (int i = 0; i < 16; ++i) {
        if (std::abs(kVgaRgb[i][0] - r) <= kNear && std::abs(kVgaRgb[i][1] - g) <= kNear &&
            std::abs(kVgaRgb[i][2] - b) <= kNear) {
            return i;
        }
    }
    return -1;
}

}  // namespace

TTermSession::Cell TTermSession::CellAt(int x, int y) const {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, VTermPos{y, x}, &cell);
    const VTermState* state = vterm_obtain_state(vt_);
    auto index = [&](const VTermColor& c, bool isFg) {
        // Tested first, because a default colour could otherwise be taken for a palette entry of
        // the same value.
        if (isFg ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) {
            return -1;
        }
        if (VTERM_COLOR_IS_INDEXED(&c) && c.indexed.idx < 16) {
            return static_cast<int>(c.indexed.idx);
        }
        if (VTERM_COLOR_IS_INDEXED(&c)) {
            // The fixed part of the 256 colours: reported as the entry of
            // the 16 whose VGA shade it shows, if it is near one. As xterm
            // has them; libvterm 0.1 has a cube of its own.
            const int rgb = Xterm256Rgb(c.indexed.idx);
            return VgaIndexOf(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
        }
        // An RGB colour that equals one of the 16 palette entries is reported
        // as that entry, so tests can speak in palette indices throughout.
        for (int i = 0; i < 16; ++i) {
            VTermColor p;
            vterm_state_get_palette_color(state, i, &p);
            if (p.rgb.red == c.rgb.red && p.rgb.green == c.rgb.green && p.rgb.blue == c.rgb.blue) {
                return i;
            }
        }
        return -1;
    };
    Cell out{};
    out.Ch = cell.chars[0] == 0 || cell.chars[0] == static_cast<uint32_t>(-1)
                 ? U' '
                 : static_cast<char32_t>(cell.chars[0]);
    out.Fg = index(cell.fg, true);
    out.Bg = index(cell.bg, false);
    if (cell.attrs.reverse != 0) {
        // Reports the colours as seen. Two default colours stay -1 both ways, so reversal of such
        // a cell does not show in the result.
        std::swap(out.Fg, out.Bg);
    }
    out.Bold = cell.attrs.bold != 0;
    return out;
}

int TTermSession::AttrAt(int x, int y) const {
    Cell c = CellAt(x, y);
    if (c.Fg < 0 || c.Fg > 15 || c.Bg < 0 || c.Bg > 15) {
        return -1;
    }
    // The swap of bits 0 and 2 is its own inverse.
    return AnsiFromPc(c.Fg) | (AnsiFromPc(c.Bg) << 4);
}

TTermSession::Cursor TTermSession::CursorPos() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return Cursor{pos.col, pos.row, cursorVisible_};
}

bool TTermSession::TerminalRestored() const {
    if (altScreen_ || !cursorVisible_ || mouseMode_ != 0) {
        return false;
    }
    // Cursor-key and keypad application modes are not tracked by the
    // emulator's properties; the byte stream tells.
    if (!SwitchedOff(raw_, "\x1b[?1h", "\x1b[?1l") || !SwitchedOff(raw_, "\x1b=", "\x1b>")) {
        return false;
    }
    if (!SwitchedOff(raw_, "\x1b[?2004h", "\x1b[?2004l")) {
        return false;
    }
    VTermValue v;
    const VTermState* state = vterm_obtain_state(vt_);
    // The pen holds the attributes that text written next would get, so this tests what a shell's
    // prompt would inherit, not how existing cells look.
    vterm_state_get_penattr(state, VTERM_ATTR_REVERSE, &v);
    if (v.boolean != 0) {
        return false;
    }
    vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &v);
    if (v.boolean != 0) {
        return false;
    }
    vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &v);
    return VTERM_COLOR_IS_DEFAULT_BG(&v.color);
}

bool TTermSession::Running() {
    if (exited_) {
        return false;
    }
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        // waitpid hands out the status of a child once, so it is stored here for WaitExit and
        // later calls return early.
        exited_ = true;
        exitStatus_ = status;
        return false;
    }
    return true;
}

bool TTermSession::WaitExit(int timeoutMs, int* exitStatus) {
    int64_t deadline = NowNs() + int64_t{timeoutMs} * 1000000;
    while (Running()) {
        int64_t left = deadline - NowNs();
        if (left <= 0) {
            return false;
        }
        // The child's output is read while waiting, since a child blocked on a full pty could not
        // end. An exit need not come with output, hence the short 20 ms slices. On timeout the
        // child is left running.
        Pump(static_cast<int>(std::min<int64_t>(left / 1000000 + 1, 20)));
    }
    // Whatever the child wrote before it ended is still in the pty.
    while (Pump(20)) {
    }
    if (exitStatus != nullptr) {
        *exitStatus = exitStatus_;
    }
    return true;
}

void TTermSession::Signal(int sig) {
    // A child that has ended but has not been reaped still owns its pid, so the signal cannot
    // reach a stranger before exited_ is set.
    if (!exited_) {
        kill(pid_, sig);
    }
}

void TTermSession::HangUp() {
    if (master_ >= 0) {
        close(master_);
        master_ = -1;
    }
    // With eof_ set, Pump and WritePending no longer touch the closed descriptor. The child is not
    // reaped here; WaitExit still does that.
    eof_ = true;
    toChild_.clear();
}

void TTermSession::Resize(int cols, int rows) {
    if (options_.EmulatorFollowsResize) {
        // These follow the emulator and not the pty, because Row and Screen use them to walk over
        // the emulator's cells. The emulator is resized before the child is told, so the redraw
        // meets the new size.
        cols_ = cols;
        rows_ = rows;
        vterm_set_size(vt_, rows, cols);
    }
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &ws);
    // The kernel signals the foreground process group only when the size
    // really changed; the child is told in any case.
    if (!exited_) {
        kill(pid_, SIGWINCH);
    }
}
