// SPDX-License-Identifier: MIT
// Random keys, bytes, mouse events and resizes into the real programs, built
// with AddressSanitizer and UndefinedBehaviorSanitizer. A run passes when the
// program never crashes, no sanitizer speaks up, and every time it ends the
// terminal is left as it was found.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/support/term_session.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEvents = 10000;
constexpr unsigned kSeed = 20241220;

const char* const kKeys[] = {
    "Enter",  "Tab",    "Shift+Tab", "Space",     "Up",        "Down",      "Left",     "Right",
    "Home",   "End",    "Del",       "Ins",       "Backspace", "PgUp",      "PgDn",     "F1",
    "F2",     "F3",     "F5",        "F6",        "F9",        "F10",       "F12",      "Alt+F4",
    "Alt+A",  "Alt+B",  "Alt+D",     "Alt+E",     "Alt+G",     "Alt+J",     "Alt+K",    "Alt+N",
    "Alt+O",  "Alt+P",  "Alt+R",     "Alt+S",     "Alt+X",     "Alt+1",     "Alt+Up",   "Ctrl+C",
    "Ctrl+Z", "Ctrl+L", "Ctrl+Q",    "Alt+Enter", "Alt+Esc",   "Ctrl+Left", "Shift+Up", "Alt+F10",
};

const char* const kTexts[] = {"a", "Z", "7", " ", "~", "ä", "ß", "€", "日", "😀", "é", "̈", "\u00a0"};

const int kSizes[][2] = {{1, 1},   {1, 25},  {80, 1},  {2, 2},    {10, 5},
                         {40, 12}, {79, 23}, {80, 24}, {132, 43}, {200, 60}};

class Generator {
  public:
    explicit Generator(unsigned seed, bool noPathChars) : rng_(seed), noPathChars_(noPathChars) {}

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // One input event: a key name for the harness, or raw bytes.
    struct Event {
        bool IsKey;
        std::string Text;
    };
    Event Next(int cols, int rows) {
        int kind = Pick(100);
        if (kind < 35) {
            return {true, kKeys[Pick(std::size(kKeys))]};
        }
        return {false, NextBytes(kind, cols, rows)};
    }

  private:
    std::string NextBytes(int kind, int cols, int rows) {
        if (kind < 50) {
            std::string t = kTexts[Pick(std::size(kTexts))];
            if (t == "~" || t == "a") {
                t = std::string(1, static_cast<char>(0x20 + Pick(0x5F)));
            }
            return Filter(t);
        }
        if (kind < 58) {
            std::string b;
            for (int i = 0, n = 1 + Pick(8); i < n; ++i) {
                b += static_cast<char>(Pick(256));
            }
            return Filter(b);
        }
        if (kind < 66) {
            return Sequence();
        }
        if (kind < 97) {
            return Mouse(cols, rows);
        }
        // Legacy mouse report with random payload bytes.
        std::string m = "\x1b[M";
        for (int i = 0; i < 3; ++i) {
            m += static_cast<char>(Pick(256));
        }
        return m;
    }

  private:
    // Typed paths must stay inside the run's own directory.
    std::string Filter(std::string s) {
        if (noPathChars_) {
            for (char& c : s) {
                if (c == '/' || c == '.' || c == '~' || c == '\\') {
                    c = '_';
                }
            }
        }
        return s;
    }

    std::string Sequence() {
        static const char* const kIntro[] = {"\x1b[",  "\x1bO", "\x1b[?", "\x1b[<", "\x1b]",
                                             "\x1b[[", "\x1bP", "\x1b",   "\x9b"};
        std::string s = kIntro[Pick(std::size(kIntro))];
        for (int i = 0, n = Pick(4); i < n; ++i) {
            if (i > 0) {
                s += ';';
            }
            s += std::to_string(Pick(4) == 0 ? Pick(100000) : Pick(30));
        }
        if (Pick(5) != 0) {  // sometimes cut short
            s += static_cast<char>(0x40 + Pick(0x3F));
        }
        return s;
    }

    std::string Mouse(int cols, int rows) {
        // Coordinates past the right and bottom edges as a terminal reports
        // a drag that left the window, and some absurd ones.
        auto coord = [&](int n) { return Pick(10) == 0 ? 1 + Pick(10000) : 1 + Pick(n + 20); };
        int x = coord(cols), y = coord(rows);
        static const int kButtons[] = {0, 1, 2, 32, 33, 35, 64, 65, 4, 8, 16};
        int b = kButtons[Pick(std::size(kButtons))];
        std::string m =
            "\x1b[<" + std::to_string(b) + ";" + std::to_string(x) + ";" + std::to_string(y);
        return m + (Pick(2) == 0 ? "M" : "m");
    }

    std::mt19937 rng_;
    bool noPathChars_;
};

std::string Tail(const std::deque<std::string>& events) {
    std::string out;
    for (const std::string& e : events) {
        for (unsigned char c : e) {
            if (c < 0x20 || c >= 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
        out += "  ";
    }
    return out;
}

// What the sanitizer said, from its first line on.
std::string Report(const std::string& raw) {
    size_t at = std::min(raw.find("=="), raw.find("runtime error:"));
    return at == std::string::npos ? std::string() : raw.substr(at > 200 ? at - 200 : 0);
}

bool SanitizerSpoke(const std::string& raw) {
    return raw.find("Sanitizer") != std::string::npos ||
           raw.find("runtime error:") != std::string::npos;
}

struct Target {
    std::string Binary;
    bool IsZux;
};

void RunRandomInput(const Target& target) {
    std::string tmpl = (fs::temp_directory_path() / "bad_input_XXXXXX").string();
    fs::path dir = mkdtemp(tmpl.data());
    TTermSession::Options o;
    o.Cwd = dir.string();
    o.EmulatorFollowsResize = false;
    o.KeyboardSignals = false;
    o.Env = {{"ASAN_OPTIONS", "abort_on_error=1:halt_on_error=1:detect_leaks=1"},
             {"UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1"}};
    if (target.IsZux) {
        // ZUX writes its INI file wherever the user points it; as nobody it
        // can only reach what everybody may write, and typed paths stay
        // relative to the run's directory.
        // The build tree may lie where nobody cannot reach (a home folder):
        // the binary runs from a copy in the run's own directory.
        fs::path copy = dir / "zux-under-test";
        fs::copy_file(target.Binary, copy);
        fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        EXPECT_EQ(chown(dir.c_str(), 65534, 65534), 0);
        o.Program = "/usr/bin/setpriv";
        o.Args = {"--reuid=65534", "--regid=65534", "--clear-groups", "--", copy.string()};
    } else {
        o.Program = target.Binary;
    }

    Generator gen(kSeed, target.IsZux);
    std::deque<std::string> recent;
    int starts = 0;
    auto start = [&] {
        ++starts;
        auto s = std::make_unique<TTermSession>(o);
        EXPECT_TRUE(s->WaitUntil([&] { return s->AltScreen() && s->BytesReceived() > 200; }))
            << "start " << starts << " did not paint";
        return s;
    };
    auto checkEnded = [&](TTermSession& s, int status, int event) {
        ASSERT_FALSE(SanitizerSpoke(s.Raw())) << "at event " << event << ":\n" << Report(s.Raw());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "ended with status " << status << " at event " << event
            << "; last events: " << Tail(recent);
        EXPECT_TRUE(s.TerminalRestored())
            << "terminal not restored at event " << event << ": alternate screen " << s.AltScreen()
            << ", cursor shown " << s.CursorVisible() << ", mouse " << s.MouseReporting()
            << "; output ends with "
            << Tail({s.Raw().substr(s.Raw().size() > 300 ? s.Raw().size() - 300 : 0)});
    };

    std::unique_ptr<TTermSession> s = start();
    int cols = 80, rows = 25;
    for (int i = 0; i < kEvents; ++i) {
        if (i % 500 == 499) {
            const int* size = kSizes[gen.Pick(std::size(kSizes))];
            cols = size[0];
            rows = size[1];
            s->Resize(cols, rows);
            recent.push_back("resize " + std::to_string(cols) + "x" + std::to_string(rows));
        } else if (i % 500 == 0 && (cols != 80 || rows != 25)) {
            cols = 80;
            rows = 25;
            s->Resize(cols, rows);
            recent.push_back("resize back");
        }
        Generator::Event e = gen.Next(cols, rows);
        recent.push_back(e.IsKey ? "<" + e.Text + ">" : e.Text);
        if (recent.size() > 24) {
            recent.pop_front();
        }
        if (e.IsKey) {
            s->Key(e.Text);
        } else {
            s->Send(e.Text);
        }
        s->Pump(0);
        if (i % 64 == 63) {
            // Let the program catch up now and then, as a typist would.
            s->WaitQuiet(2, 200);
        }
        if (!s->Running()) {
            // Alt+X and the like end a program legitimately: check how it
            // ended, then go on with a fresh one.
            int status = 0;
            s->WaitExit(5000, &status);
            checkEnded(*s, status, i);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            s = start();
            s->Resize(cols, rows);
        }
    }
    ASSERT_FALSE(SanitizerSpoke(s->Raw())) << Report(s->Raw());
    s->Resize(80, 25);
    // Leave the way a user would: close what is open, then Alt+X (the demo;
    // ZUX then saves into the run's directory, or asks nothing more).
    int status = 0;
    bool ended = false;
    for (int attempt = 0; attempt < 6 && !ended; ++attempt) {
        s->Key("Esc");
        s->Key("Esc");
        s->Key("Alt+X");
        ended = s->WaitExit(700, &status);
    }
    if (!ended) {
        // Something modal keeps it; SIGTERM is a way out that must restore too.
        s->Signal(SIGTERM);
        ASSERT_TRUE(s->WaitExit(5000, &status));
        EXPECT_FALSE(SanitizerSpoke(s->Raw()));
        EXPECT_TRUE(WIFSIGNALED(status) || WIFEXITED(status)) << status;
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), SIGTERM);
        }
        EXPECT_TRUE(s->TerminalRestored());
    } else {
        checkEnded(*s, status, kEvents);
    }
    fs::remove_all(dir);
}

#ifdef ZUX_DEMO_BINARY
TEST(BadInput, DemoSurvivesRandomInput) {
    RunRandomInput(Target{ZUX_DEMO_BINARY, false});
}
#endif

#ifdef ZUX_BINARY
TEST(BadInput, ZuxSurvivesRandomInput) {
    if (geteuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0) {
        GTEST_SKIP() << "needs root and setpriv to run ZUX as an unprivileged user";
    }
    RunRandomInput(Target{ZUX_BINARY, true});
}
#endif

}  // namespace
