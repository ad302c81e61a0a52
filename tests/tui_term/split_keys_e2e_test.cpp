// SPDX-License-Identifier: MIT
// The real program on a pseudo terminal, fed sequences a slow line splits:
// keypad, mouse, focus and reply sequences cut anywhere after their start
// and paused for up to a second, in every place where a stray letter would
// act (an open menu, a selection dialog, an option dialog, the file dialog,
// a message box). None of them may act: the screen stays as it was, no
// dialog opens, the program keeps running and the file keeps its bytes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/term_session.h"

namespace {

// Sequences whose whole form does nothing anywhere in the program, with
// tails made of hot keys: "m" saves and quits in the open menu, "O" is OK.
// With each, where it has begun (no pause before that point can be told
// from typing Esc or Alt+key).
struct TSequence {
    std::string_view Bytes;
    size_t Begun;
};
constexpr TSequence kSequences[] = {
    {"\x1BOi", 2},                          // SS3 with a final nothing reads
    {"\x1BOe", 2},                          //
    {"\x1BO2g", 2},                         // with a modifier
    {"\x1B\x1BOm", 3},                      // Alt and the keypad's minus
    {"\x1B[Mbrm", 2},                       // X10: a sideways wheel at r, m
    {"\x1B[<66;77;79M", 2},                 // SGR: the same
    {"\x1B[I", 2},                          // focus in
    {"\x1B[O", 2},                          // focus out
    {"\x1B[99~", 2},                        // a key nobody has
    {"\x1B[1;5E", 2},                       // the keypad's centre with Ctrl
    {"\x1B]11;rgb:dddd/eeee/ffff\x07", 2},  // a colour report
    {"\x1BP1$r0;1m\x1B\\", 3},              // a setting report
};

using TClock = std::chrono::steady_clock;

// Pumps the program's output while the time passes.
void PauseMs(TTermSession& s, int ms) {
    const auto end = TClock::now() + std::chrono::milliseconds(ms);
    while (TClock::now() < end) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - TClock::now()).count();
        s.Pump(static_cast<int>(std::max<int64_t>(1, left)));
    }
}

// One sequence cut once or twice after it has begun, each cut followed by a
// pause from 0 to 1,000 ms.
void SendCut(TTermSession& s, std::mt19937& rng, std::string* trace) {
    const TSequence& seq = kSequences[rng() % std::size(kSequences)];
    const std::string_view b = seq.Bytes;
    std::vector<size_t> cuts{seq.Begun + rng() % (b.size() - seq.Begun)};
    if (rng() % 2 == 0 && cuts[0] + 1 < b.size())
        cuts.push_back(cuts[0] + 1 + rng() % (b.size() - cuts[0] - 1));
    size_t from = 0;
    *trace += testing::PrintToString(std::string(b));
    for (const size_t cut : cuts) {
        s.Send(b.substr(from, cut - from));
        const int pause = static_cast<int>(rng() % 1001);
        *trace += " " + std::to_string(cut) + "/" + std::to_string(pause);
        PauseMs(s, pause);
        from = cut;
    }
    s.Send(b.substr(from));
    *trace += "; ";
}

class SplitKeys : public ::testing::Test {
  protected:
    // A program with a file (or, for the file dialog, without one), brought
    // to the place by the keys; ready once `marker` shows.
    std::unique_ptr<TTermSession> Open(bool withFile, const std::vector<std::string>& keys,
                                       std::string_view marker) {
        auto dir = std::make_unique<TTempDir>();
        if (withFile) {
            const std::string cmd = std::string("'") + ZUX_BINARY + "' new -f '" +
                                    dir->File("ZENTROVA.INI") + "' >/dev/null";
            EXPECT_EQ(std::system(cmd.c_str()), 0);
        }
        TTermSession::Options o;
        o.Program = ZUX_BINARY;
        o.Cwd = dir->Path().string();
        auto s = std::make_unique<TTermSession>(o);
        EXPECT_TRUE(s->WaitForText("Alt-X")) << s->Screen();
        for (const std::string& key : keys) {
            s->Key(key);
            s->WaitQuiet(60);
        }
        EXPECT_TRUE(s->WaitForText(marker)) << s->Screen();
        s->WaitQuiet(100);
        dirs_.push_back(std::move(dir));
        return s;
    }

    const TTempDir& Dir(size_t i) const { return *dirs_[i]; }

    // Fifty trials in the place, spread over sessions side by side so that
    // the pauses add up to seconds, not minutes.
    void Run(bool withFile, const std::vector<std::string>& keys, std::string_view marker) {
        constexpr int kSessions = 10;
        constexpr int kTrials = 5;
        std::vector<std::unique_ptr<TTermSession>> sessions;
        std::vector<std::string> before, file;
        // Every program is started before the trials' threads: a fork while
        // other threads run could inherit a lock held there.
        for (int i = 0; i < kSessions; ++i) {
            sessions.push_back(Open(withFile, keys, marker));
            before.push_back(sessions.back()->ScreenWithoutClock());
            const std::string ini = Dir(static_cast<size_t>(i)).File("ZENTROVA.INI");
            file.push_back(withFile ? ReadBytes(ini) : std::string());
        }
        std::vector<std::string> traces(kSessions);
        std::vector<std::thread> threads;
        for (int i = 0; i < kSessions; ++i)
            threads.emplace_back([&, i] {
                std::mt19937 rng(static_cast<unsigned>(
                    3400 + i + 100 * ::testing::UnitTest::GetInstance()->random_seed()));
                for (int t = 0; t < kTrials; ++t) SendCut(*sessions[i], rng, &traces[i]);
                sessions[i]->WaitQuiet(600);
            });
        for (auto& t : threads) t.join();
        for (int i = 0; i < kSessions; ++i) {
            TTermSession& s = *sessions[i];
            SCOPED_TRACE(traces[i]);
            EXPECT_TRUE(s.Running()) << "the program ended";
            EXPECT_EQ(s.ScreenWithoutClock(), before[i]);
            const std::string ini = Dir(static_cast<size_t>(i)).File("ZENTROVA.INI");
            if (withFile)
                EXPECT_EQ(ReadBytes(ini), file[i]);
            else
                EXPECT_FALSE(std::filesystem::exists(ini));
        }
    }

    std::vector<std::unique_ptr<TTempDir>> dirs_;
};

TEST_F(SplitKeys, MenuOpen) {
    Run(true, {"Alt+O"}, "Beenden mit speichern");
}

TEST_F(SplitKeys, SelectionDialog) {
    Run(true, {"Alt+O", "a"}, "Analyseauswahl");
}

TEST_F(SplitKeys, OptionDialog) {
    Run(true, {"Alt+O", "a", "i"}, "IRQ-Infos");
}

TEST_F(SplitKeys, FileDialog) {
    Run(false, {"d"}, "Verzeichnis");
}

TEST_F(SplitKeys, MessageBox) {
    Run(true, {"Alt+F4"}, "Beenden ohne");
}

// The cases users met, each in its own run: with "Optionen" open, the
// keypad's minus and Enter and a mouse press whose tail came after the
// give-up; on the desktop, F1 and Up cut after ESC O.
TEST_F(SplitKeys, CasesUsersMet) {
    const struct {
        std::vector<std::string> Keys;
        std::string_view Marker, Head;
        int PauseMs;
        std::string_view Tail;
    } cases[] = {
        {{"Alt+O"}, "Beenden mit speichern", "\x1BO", 100, "m"},
        {{"Alt+O"}, "Beenden mit speichern", "\x1BO", 700, "M"},
        {{"Alt+O"}, "Beenden mit speichern", "\x1B[", 700, "M !!"},
        {{}, "Alt-X", "\x1BO", 700, "P"},
        {{}, "Alt-X", "\x1BO", 700, "A"},
    };
    std::vector<std::unique_ptr<TTermSession>> sessions;
    std::vector<std::string> before, bytes;
    for (const auto& c : cases) {
        sessions.push_back(Open(true, c.Keys, c.Marker));
        before.push_back(sessions.back()->ScreenWithoutClock());
        bytes.push_back(ReadBytes(Dir(dirs_.size() - 1).File("ZENTROVA.INI")));
    }
    std::vector<std::thread> threads;
    for (size_t i = 0; i < std::size(cases); ++i)
        threads.emplace_back([&, i] {
            TTermSession& s = *sessions[i];
            s.Send(cases[i].Head);
            PauseMs(s, cases[i].PauseMs);
            s.Send(cases[i].Tail);
            s.WaitQuiet(600);
        });
    for (auto& t : threads) t.join();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(
            testing::PrintToString(std::string(cases[i].Head) + std::string(cases[i].Tail)));
        EXPECT_TRUE(sessions[i]->Running());
        EXPECT_EQ(sessions[i]->ScreenWithoutClock(), before[i]);
        EXPECT_EQ(ReadBytes(Dir(i).File("ZENTROVA.INI")), bytes[i]);
    }
}

}  // namespace
