// SPDX-License-Identifier: MIT
#include "tui/curses/key_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "tui/core/keys.h"

namespace {

std::string Describe(const TEvent& e) {
    char buf[64];
    if (e.What == evKeyDown) {
        std::string s;
        std::snprintf(buf, sizeof buf, "k%04X", e.KeyDown.KeyCode);
        s = buf;
        if (e.KeyDown.CharCode) {
            std::snprintf(buf, sizeof buf, " c%X", static_cast<unsigned>(e.KeyDown.CharCode));
            s += buf;
        }
        if (e.KeyDown.Modifiers) {
            std::snprintf(buf, sizeof buf, " m%X", e.KeyDown.Modifiers);
            s += buf;
        }
        return s;
    }
    if (e.What == evPaste) {
        std::snprintf(buf, sizeof buf, "p%X", static_cast<unsigned>(e.KeyDown.CharCode));
        return buf;
    }
    const char* kind = e.What == evMouseDown    ? "down"
                       : e.What == evMouseUp    ? "up"
                       : e.What == evMouseMove  ? "move"
                       : e.What == evMouseWheel ? "wheel"
                                                : "?";
    std::snprintf(buf, sizeof buf, "%s %d,%d b%X%s", kind, e.Mouse.Where.X, e.Mouse.Where.Y,
                  e.Mouse.Buttons, e.Mouse.DoubleClick ? " dbl" : "");
    std::string s = buf;
    if (e.Mouse.Modifiers) {
        std::snprintf(buf, sizeof buf, " m%X", e.Mouse.Modifiers);
        s += buf;
    }
    return s;
}

std::string Drain(TKeyDecoder& d) {
    std::string out;
    while (auto e = d.Take()) {
        if (!out.empty())
            out += '|';
        out += Describe(*e);
    }
    return out;
}

// Everything in one read, then long enough silence for anything pending.
std::string Whole(std::string_view bytes) {
    TKeyDecoder d;
    d.Feed(bytes, 0);
    d.Timeout(10000);
    return Drain(d);
}

// One byte per read, all within the Esc delay.
std::string Bytewise(std::string_view bytes) {
    TKeyDecoder d;
    for (char c : bytes) d.Feed(std::string_view(&c, 1), 0);
    d.Timeout(10000);
    return Drain(d);
}

struct TCase {
    std::string_view Bytes;
    std::string_view Events;
};

void Check(const TCase& c) {
    EXPECT_EQ(Whole(c.Bytes), c.Events)
        << "whole: " << testing::PrintToString(std::string(c.Bytes));
    EXPECT_EQ(Bytewise(c.Bytes), c.Events)
        << "bytewise: " << testing::PrintToString(std::string(c.Bytes));
}

TEST(KeyDecoder, TypedCharactersAndControlKeys) {
    const TCase cases[] = {
        {"a", "k0061 c61"},
        {"Z~ ", "k005A c5A|k007E c7E|k0020 c20"},
        {"ä€", "k0000 cE4|k0000 c20AC"},
        {"\xF0\x9F\x98\x80", "k0000 c1F600"},
        {"\r", "k1C0D"},
        {"\n", "k1C0D"},
        {"\t", "k0F09"},
        {"\x7F", "k0E08"},
        {"\x08", "k0E08"},
        {"\x01\x1A", "k0001 m4|k001A m4"},
        {"\x1B[Z", "k0F00 m1"},
        // Nothing to say: NUL, Ctrl+\ ... Ctrl+_.
        {std::string_view("\0\x1C\x1F"
                          "b",
                          4),
         "k0062 c62"},
    };
    for (const auto& c : cases) Check(c);
}

TEST(KeyDecoder, CursorAndEditingKeysInEveryForm) {
    const TCase cases[] = {
        {"\x1B[A\x1B[B\x1B[C\x1B[D", "k4800|k5000|k4D00|k4B00"},
        {"\x1BOA\x1BOB\x1BOC\x1BOD", "k4800|k5000|k4D00|k4B00"},
        // Home and End as xterm, VT220, rxvt, linux console and SS3 send them.
        {"\x1B[H\x1B[1~\x1B[7~\x1BOH", "k4700|k4700|k4700|k4700"},
        {"\x1B[F\x1B[4~\x1B[8~\x1BOF", "k4F00|k4F00|k4F00|k4F00"},
        {"\x1B[2~\x1B[3~\x1B[5~\x1B[6~", "k5200|k5300|k4900|k5100"},
        // xterm modifier parameters.
        {"\x1B[1;3A", "k9800 m8"},
        {"\x1B[1;2A", "k4800 m1"},
        {"\x1B[1;5D\x1B[1;5C", "k7300 m4|k7400 m4"},
        {"\x1B[1;5H\x1B[1;5F", "k7700 m4|k7500 m4"},
        {"\x1B[2;2~\x1B[3;2~", "k0500 m1|k0700 m1"},
        {"\x1B[3;5~", "k0600 m4"},
        {"\x1B[1;7B", "kA000 mC"},
        // rxvt: Shift and Ctrl through other finals.
        {"\x1B[a\x1BOd", "k4800 m1|k7300 m4"},
        {"\x1B[2^\x1B[3$", "k0400 m4|k0700 m1"},
        // Keypad in application mode.
        {"\x1BOM\x1BOp\x1BOy\x1BOk", "k1C0D|k0030 c30|k0039 c39|k002B c2B"},
    };
    for (const auto& c : cases) Check(c);
}

TEST(KeyDecoder, FunctionKeys) {
    const TCase cases[] = {
        {"\x1BOP\x1BOQ\x1BOR\x1BOS", "k3B00|k3C00|k3D00|k3E00"},
        {"\x1B[11~\x1B[12~\x1B[13~\x1B[14~\x1B[15~", "k3B00|k3C00|k3D00|k3E00|k3F00"},
        {"\x1B[17~\x1B[18~\x1B[19~\x1B[20~\x1B[21~", "k4000|k4100|k4200|k4300|k4400"},
        {"\x1B[23~\x1B[24~", "k8500|k8600"},
        {"\x1B[[A\x1B[[B\x1B[[E", "k3B00|k3C00|k3F00"},
        {"\x1B[1;2P\x1B[21;2~", "k5400 m1|k5D00 m1"},
        {"\x1B[1;5P", "k5E00 m4"},
        {"\x1BO2P", "k5400 m1"},
        // Alt+F4 from xterm, from a VT220-style F4, and as ESC before SS3.
        {"\x1B[1;3S", "k6B00 m8"},
        {"\x1B[14;3~", "k6B00 m8"},
        {"\x1B\x1BOS", "k6B00 m8"},
        {"\x1B\x1B[A", "k9800 m8"},
    };
    for (const auto& c : cases) Check(c);
}

TEST(KeyDecoder, AltKeys) {
    const TCase cases[] = {
        {"\x1Bx", "k2D00 m8"},
        {"\x1BX", "k2D00 m8"},
        {"\x1B"
         "1\x1B"
         "0",
         "k7800 m8|k8100 m8"},
        {"\x1B\r", "k1C0D m8"},
        {"\x1B\x05", "k0005 mC"},
        {"\x1Bä", "k0000 cE4 m8"},
        {"\x1B-", "k002D c2D m8"},
    };
    for (const auto& c : cases) Check(c);
}

TEST(KeyDecoder, UnknownAndMalformedInputIsSwallowedWhole) {
    // Each is followed by "q", which must come out alone.
    const std::string_view junk[] = {
        "\x1B[I",  // focus in
        "\x1B[O",  // focus out
        "\x1B[?1;2c",
        "\x1B[>0;136;0c",
        "\x1B[99~",
        "\x1B[1;2;3;4;5;6X",
        "\x1B[24;80R",
        "\x1B[E\x1B[G",
        "\x1B[1 q",
        "\x1B[2"
        "5;1u",
        "\x1BOE",
        "\x1BO5~",
        "\x1B]11;rgb:0000/0000/0000\x07",
        "\x1B]11;rgb:0000/0000/0000\x1B\\",
        "\x1BP1$r0m\x1B\\",
        "\x1B_private\x07",
        "\xFF",
        "\x80\xBF",
        "\xC3",
        "\xC2\x85",  // C1 NEL
        "\xC2\x9B"
        "31m",  // 8-bit CSI is no CSI here: its parameters are typed text
        "\xED\xA0\x80",
        "\xC0\xAF",
        "\xF4\x90\x80\x80",
    };
    for (std::string_view j : junk) {
        std::string bytes(j);
        const bool csi8 = j.starts_with("\xC2\x9B");
        bytes += 'q';
        const std::string want = csi8 ? "k0033 c33|k0031 c31|k006D c6D|k0071 c71" : "k0071 c71";
        Check({bytes, want});
    }
}

// A sequence that breaks off goes whole, up to and including its final byte
// (CSI, SS3) or its terminator (OSC, DCS, APC, PM, SOS); nothing of it comes
// out as a key. Each is followed by "q", which must come out alone.
TEST(KeyDecoder, BrokenSequencesAreDroppedWhole) {
    const std::string_view broken[] = {
        // Mouse reports with a minus where a number belongs.
        "\x1B[<0;-1;-1M",
        "\x1B[<-5;3;3m",
        "\x1B[<0;1;-1m",
        // CSI: a parameter after an intermediate byte, a control or a
        // non-ASCII byte inside, an intermediate run with numbers after it.
        "\x1B[1 2A",
        "\x1B[1;\x01"
        "5A",
        "\x1B[1\xC3\xA4~",
        "\x1B[?1$;2y",
        "\x1B[\x7F"
        "1;5D",
        // The linux console's function keys with a letter it has not.
        "\x1B[[z",
        // SS3 with a wrong byte before its letter.
        "\x1BO5 2P",
        "\x1BO;\x02S",
        // X10 mouse reports with control bytes in place of positions.
        "\x1B[M\x01!!",
        "\x1B[M \x05\x06",
        "\x1B[M\x7F\x20\x20",
        // Strings with an ESC or controls inside: they end at their terminator only.
        "\x1B]0;ti\x1Btle\x07",
        "\x1B]11;\x1B[A\x1Bx\x1B\\",
        "\x1BP1\r$r\x1B[B\x1B\\",
        "\x1B_ap\tc\x1BM\x07",
        "\x1B^pm\x1B:\x1B\\",
        "\x1BXsos\x03\x1B\\",
    };
    for (std::string_view b : broken) Check({std::string(b) + "q", "k0071 c71"});

    // A new ESC inside a CSI or an X10 report breaks it off and starts anew.
    const TCase restarted[] = {
        {"\x1B[1;\x1B[B", "k5000"},
        {"\x1B[<0;-1\x1B[A", "k4800"},
        {"\x1B[M \x1B[A", "k4800"},
        {"\x1B[1 2\x1BOP", "k3B00"},
    };
    for (const auto& c : restarted) Check(c);

    // One broken off without a final byte: its tail is dropped whenever it
    // comes; keys after that are keys.
    for (const int64_t late : {int64_t{50}, int64_t{5000}, int64_t{100000}}) {
        TKeyDecoder d;
        d.Feed("\x1B[<0;-1;-1", 0);
        d.Feed("Mq", late);
        EXPECT_EQ(Drain(d), "k0071 c71") << late;
    }
}

TEST(KeyDecoder, EscAloneBecomesEscAfterTheDelay) {
    TKeyDecoder d;
    d.Feed("\x1B", 100);
    EXPECT_EQ(Drain(d), "");
    ASSERT_TRUE(d.Deadline().has_value());
    EXPECT_EQ(*d.Deadline(), 100 + TKeyDecoder::kEscDelayMs);
    d.Timeout(100 + TKeyDecoder::kEscDelayMs - 1);
    EXPECT_EQ(Drain(d), "");
    d.Timeout(100 + TKeyDecoder::kEscDelayMs);
    EXPECT_EQ(Drain(d), "k011B");
    EXPECT_FALSE(d.Deadline().has_value());

    // A key within the delay makes Alt+key, one after it is a key of its own.
    d.Feed("\x1B", 1000);
    d.Feed("x", 1010);
    EXPECT_EQ(Drain(d), "k2D00 m8");
    d.Feed("\x1B", 2000);
    d.Feed("x", 2000 + TKeyDecoder::kEscDelayMs);
    EXPECT_EQ(Drain(d), "k011B|k0078 c78");

    // A sequence split over reads within the delay.
    d.Feed("\x1B[", 3000);
    d.Feed("1;3", 3010);
    d.Feed("S", 3020);
    EXPECT_EQ(Drain(d), "k6B00 m8");
    EXPECT_FALSE(d.Deadline().has_value());
}

// What is left when nothing more comes: a lone ESC and ESC with a letter
// (Alt+P, Alt+X are keys) after the short delay; a sequence that has begun,
// ESC O included, only after the long one, and then nothing of it. The rest
// of a sequence given up is dropped when it comes, however late; a string's
// only while its bytes keep coming.
TEST(KeyDecoder, WhatIsPendingAtTheDeadline) {
    constexpr int64_t kShort = TKeyDecoder::kEscDelayMs;
    constexpr int64_t kLong = TKeyDecoder::kSequenceMs;
    const struct {
        std::string_view Bytes;
        int64_t Deadline;
        std::string_view Events;
        std::string_view Rest;  // what would have completed it
    } cases[] = {
        {"\x1B", kShort, "k011B", ""},     {"\x1B\x1B", kShort, "k011B m8", ""},
        {"\x1BP", kShort, "k1900 m8", ""}, {"\x1BX", kShort, "k2D00 m8", ""},
        {"\x1Bo", 0, "k1800 m8", ""},      {"\xE2\x82", kShort, "", ""},
        {"\x1B\xE2\x82", kShort, "", ""},  {"\x1BO", kLong, "", "P"},
        {"\x1B\x1BO", kLong, "", "S"},     {"\x1BO5", kLong, "", "P"},
        {"\x1B[", kLong, "", "A"},         {"\x1B\x1B[", kLong, "", "A"},
        {"\x1B[1;3", kLong, "", "S"},      {"\x1B[<0;1", kLong, "", ";1M"},
        {"\x1B[M", kLong, "", "!!!"},      {"\x1B[M!", kLong, "", "!!"},
        {"\x1B[[", kLong, "", "A"},        {"\x1B[200", kLong, "", "~\x1B[201~"},
        {"\x1B]", kLong, "", ""},          {"\x1BP1", kLong, "", ""},
        {"\x1B]0;title", kLong, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.Bytes)));
        TKeyDecoder d;
        d.Feed(c.Bytes, 0);
        if (c.Deadline == 0) {
            EXPECT_EQ(Drain(d), c.Events);
            continue;
        }
        EXPECT_EQ(Drain(d), "");
        ASSERT_TRUE(d.Deadline().has_value());
        EXPECT_EQ(*d.Deadline(), c.Deadline);
        d.Timeout(c.Deadline - 1);
        EXPECT_EQ(Drain(d), "");
        d.Timeout(c.Deadline);
        EXPECT_EQ(Drain(d), c.Events);
        d.Feed(std::string(c.Rest) + "q", c.Deadline + 100000);
        EXPECT_EQ(Drain(d), "k0071 c71");
    }
}

// One piece of the input, and when it arrives.
struct TPiece {
    int64_t AtMs;
    std::string_view Bytes;
};

std::string Timed(std::initializer_list<TPiece> pieces) {
    TKeyDecoder d;
    int64_t last = 0;
    for (const TPiece& p : pieces) {
        d.Feed(p.Bytes, p.AtMs);
        last = p.AtMs;
    }
    d.Timeout(last + 100000);
    return Drain(d);
}

// Where a sequence has begun, so that a pause can no longer make keys of its
// head: after ESC [, ESC O or ESC ], or one byte after ESC P and the other
// string introducers; one further with ESC before it.
size_t Begun(std::string_view b) {
    const size_t alt = b.starts_with("\x1B\x1B") ? 1 : 0;
    const char c = b[alt + 1];
    return alt + (c == '[' || c == ']' || c == 'O' ? 2 : 3);
}

// A sequence that arrives in pieces, split anywhere after it has begun and
// paused for any time shorter than the wait for its end, is read as if it
// had come whole; split before that it comes whole only within the Esc
// delay, the most a lone Esc may wait.
TEST(KeyDecoder, SequencesInPieces) {
    const TCase whole[] = {
        {"\x1B[A", "k4800"},
        {"\x1B[1;3S", "k6B00 m8"},
        {"\x1B[21;2~", "k5D00 m1"},
        {"\x1BOP", "k3B00"},
        {"\x1BO2P", "k5400 m1"},
        {"\x1B\x1B[A", "k9800 m8"},
        {"\x1B\x1BOS", "k6B00 m8"},
        {"\x1B[[B", "k3C00"},
        {"\x1B[<0;30;12M", "down 29,11 b1"},
        {"\x1B[<0;30;12m", "up 29,11 b0"},
        {"\x1B[M +,", "down 10,11 b1"},
        {"\x1B[200~ab\x1B[201~c", "p61|p62|k0063 c63"},
        {"\x1B]11;rgb:0000/0000/0000\x07q", "k0071 c71"},
        {"\x1BP1$r0m\x1B\\q", "k0071 c71"},
    };
    for (const TCase& c : whole) {
        const std::string_view b = c.Bytes;
        const size_t begun = Begun(b);
        for (size_t cut = 1; cut < b.size(); ++cut)
            for (const int64_t pause : {int64_t{0}, int64_t{10}, int64_t{30}, int64_t{50},
                                        int64_t{150}, TKeyDecoder::kSequenceMs - 1}) {
                if (cut < begun && pause >= TKeyDecoder::kEscDelayMs)
                    continue;
                EXPECT_EQ(Timed({{0, b.substr(0, cut)}, {pause, b.substr(cut)}}), c.Events)
                    << testing::PrintToString(std::string(b)) << " cut " << cut << " pause "
                    << pause;
            }
        // In three pieces.
        if (b.size() > begun + 1) {
            EXPECT_EQ(Timed({{0, b.substr(0, begun)},
                             {100, b.substr(begun, 1)},
                             {300, b.substr(begun + 1)}}),
                      c.Events)
                << testing::PrintToString(std::string(b));
        }
    }
}

// A sequence given up after the long wait: its tail, arriving later, is
// dropped through its final byte or terminator and never typed.
TEST(KeyDecoder, TheLateTailOfAGivenUpSequenceIsDropped) {
    constexpr int64_t kLate = TKeyDecoder::kSequenceMs + 100;
    constexpr int64_t kStringLast = TKeyDecoder::kSequenceMs + TKeyDecoder::kStringTailMs - 1;
    const struct {
        std::string_view Head, Tail, Events;
        int64_t Latest;  // how late the tail may come
    } cases[] = {
        // The saving "M" of a mouse report (the menu's hot key).
        {"\x1B[<0;30;12", "Mq", "k0071 c71", 100000},
        {"\x1B[<0;30", ";12Mq", "k0071 c71", 100000},
        {"\x1B[", "<0;30;12Mq", "k0071 c71", 100000},
        // X10: the M of the report, then its three bytes.
        {"\x1B[", "M +,q", "k0071 c71", 100000},
        {"\x1B[M ", "!!q", "k0071 c71", 100000},
        // A paste's start: its text stays text, its line break presses nothing.
        {"\x1B[20", "0~ab\rcd", "p61|p62|p63|p64", 100000},
        {"\x1B[1;", "3Sq", "k0071 c71", 100000},
        {"\x1B\x1B[1", ";3Sq", "k0071 c71", 100000},
        // SS3: the keypad's minus and Enter ("m" and "M" save and quit in
        // the open menu), F1, Up.
        {"\x1BO", "mq", "k0071 c71", 100000},
        {"\x1BO", "Mq", "k0071 c71", 100000},
        {"\x1BO", "Pq", "k0071 c71", 100000},
        {"\x1BO", "Aq", "k0071 c71", 100000},
        {"\x1BO5", "Pq", "k0071 c71", 100000},
        {"\x1B[[", "Aq", "k0071 c71", 100000},
        {"\x1B]11;rgb:00", "00/0000/0000\x07q", "k0071 c71", kStringLast},
        {"\x1BP1$r", "0m\x1B\\q", "k0071 c71", kStringLast},
        // A new sequence in place of the tail stands on its own.
        {"\x1B[1;", "\x1B[Aq", "k4800|k0071 c71", 100000},
        {"\x1BO", "\x1Bx", "k2D00 m8", 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.Head)));
        for (const int64_t at : {kLate, int64_t{700}, c.Latest})
            EXPECT_EQ(Timed({{0, c.Head}, {at, c.Tail}}), c.Events) << at;
    }
    // A string's tail counts from the give-up, however late the caller saw it.
    TKeyDecoder d;
    d.Feed("\x1B]11;rgb", 0);
    d.Timeout(TKeyDecoder::kSequenceMs + 400);
    d.Feed("x", TKeyDecoder::kSequenceMs + TKeyDecoder::kStringTailMs);
    EXPECT_EQ(Drain(d), "k0078 c78");
}

// Cases users met: a keypad or mouse sequence split by a pause, whose tail
// letter reached an open menu as its hot key. In one piece within the wait
// they are the key they are; after it, nothing.
TEST(KeyDecoder, SplitSequencesUsersMet) {
    const struct {
        std::string_view Head;
        int64_t Pause;
        std::string_view Tail, Events;
    } cases[] = {
        {"\x1BO", 100, "m", "k002D c2D"}, {"\x1BO", 700, "M", ""},      {"\x1B[", 700, "M !!", ""},
        {"\x1B[M", 700, " !!", ""},       {"\x1BO", 100, "P", "k3B00"}, {"\x1BO", 700, "P", ""},
        {"\x1BO", 100, "A", "k4800"},     {"\x1BO", 700, "A", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Timed({{0, c.Head}, {c.Pause, c.Tail}}), c.Events)
            << testing::PrintToString(std::string(c.Head)) << " " << c.Pause << " " << c.Tail;
}

// The answers to the queries at start are read, not typed, also when they
// come in pieces or after their string was given up.
TEST(KeyDecoder, TerminalAnswersAreReadNotTyped) {
    TKeyDecoder d;
    d.Feed("\x1BP>|XTerm(379)\x1B\\\x1B[?64;1;2;6;9;15;16;17;18;21;22;28c", 0);
    EXPECT_EQ(d.TakeVersionReply(), "XTerm(379)");
    EXPECT_TRUE(d.TakeDeviceAttributesReply());
    EXPECT_FALSE(d.TakeVersionReply().has_value());
    EXPECT_FALSE(d.TakeDeviceAttributesReply());
    d.Feed("\x1BP>|tmux", 1000);
    d.Feed(" 3.3a\x1B\\", 1000 + TKeyDecoder::kSequenceMs + 100);
    EXPECT_EQ(d.TakeVersionReply(), "tmux 3.3a");
    // A DA2 answer (CSI > ... c) is another question's.
    d.Feed("\x1B[>41;379;0c", 5000);
    EXPECT_FALSE(d.TakeDeviceAttributesReply());
    EXPECT_EQ(Drain(d), "");

    // While answers are awaited, an answer split right after ESC P is one
    // (its "e" would create a file in the missing-file dialog); once the
    // device attributes are in, ESC P is Alt+P again.
    TKeyDecoder asked;
    asked.AwaitAnswers();
    asked.Feed("\x1BP", 0);
    asked.Feed(">|XTerm(379)\x1B\\", 100);
    asked.Feed("\x1BP", 200);
    asked.Feed(">|XTerm(379)\x1B\\\x1B[?1;2c", 200 + TKeyDecoder::kSequenceMs + 100);
    EXPECT_EQ(asked.TakeVersionReply(), "XTerm(379)");
    asked.Feed("\x1BP", 5000);
    asked.Timeout(5000 + TKeyDecoder::kEscDelayMs);
    EXPECT_EQ(Drain(asked), "k1900 m8");
}

// xterm without metaSendsEscape, outside UTF-8: Alt sets the eighth bit.
TEST(KeyDecoder, EightBitMetaOutsideUtf8) {
    const TCase cases[] = {
        {"\xEF", "k1800 m8"},               // Alt+O
        {"\xF8\xE6", "k2D00 m8|k2100 m8"},  // Alt+X, Alt+F
        {"\xB1", "k7800 m8"},               // Alt+1
        {"\x8D", "k1C0D m8"},               // Alt+Enter
        {"\x9B", "k011B m8"},               // Alt+Esc, not a CSI
        {"\x1B\xEF", "k1800 m8"},
    };
    for (const auto& c : cases) {
        TKeyDecoder d;
        d.SetEightBitMeta(true);
        d.Feed(c.Bytes, 0);
        d.Timeout(100000);
        EXPECT_EQ(Drain(d), c.Events) << testing::PrintToString(std::string(c.Bytes));
    }
    // In UTF-8 the same key is a letter.
    EXPECT_EQ(Whole("\xC3\xAF"), "k0000 cEF");
}

TEST(KeyDecoder, Mouse) {
    const TCase cases[] = {
        // SGR reports, 1-based.
        {"\x1B[<0;1;1M", "down 0,0 b1"},
        {"\x1B[<0;10;5M\x1B[<0;10;5m", "down 9,4 b1|up 9,4 b0"},
        {"\x1B[<2;3;4M", "down 2,3 b2"},
        {"\x1B[<1;3;4M", "down 2,3 b4"},
        {"\x1B[<0;1;1M\x1B[<32;2;1M\x1B[<32;3;2M\x1B[<0;3;2m",
         "down 0,0 b1|move 1,0 b1|move 2,1 b1|up 2,1 b0"},
        {"\x1B[<0;1;1M\x1B[<2;1;1M\x1B[<0;1;1m", "down 0,0 b1|down 0,0 b3|up 0,0 b2"},
        {"\x1B[<64;5;6M\x1B[<65;5;6M", "wheel 4,5 b10|wheel 4,5 b20"},
        {"\x1B[<66;5;6M", ""},
        {"\x1B[<16;1;1M", "down 0,0 b1 m4"},
        {"\x1B[<0;300;120M", "down 299,119 b1"},
        {"\x1B[<0;0;0M", "down 0,0 b1"},
        {"\x1B[<0;99999999999;1M", "down 99999,0 b1"},
        {"\x1B[<0;5M", ""},
        // X10 reports: button, column and row as bytes offset by 32.
        {"\x1B[M !!", "down 0,0 b1"},
        {"\x1B[M \"+\x1B[M#\"+", "down 1,10 b1|up 1,10 b0"},
        {"\x1B[M`++\x1B[Ma++", "wheel 10,10 b10|wheel 10,10 b20"},
        {"\x1B[M \xFF\xFF", "down 222,222 b1"},
        {"\x1B[M@!!", "move 0,0 b1"},
    };
    for (const auto& c : cases) Check(c);
}

TEST(KeyDecoder, DoubleClick) {
    const struct {
        int64_t SecondAt;
        std::string_view Second;
        bool Dbl;
    } cases[] = {
        {100, "\x1B[<0;5;5M", true},
        {TKeyDecoder::kDoubleClickMs, "\x1B[<0;5;5M", true},
        {TKeyDecoder::kDoubleClickMs + 1, "\x1B[<0;5;5M", false},
        {100, "\x1B[<0;6;5M", false},
        {100, "\x1B[<2;5;5M", false},
    };
    for (const auto& c : cases) {
        TKeyDecoder d;
        d.Feed("\x1B[<0;5;5M\x1B[<0;5;5m", 0);
        Drain(d);
        d.Feed(c.Second, c.SecondAt);
        auto e = d.Take();
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->Mouse.DoubleClick, c.Dbl) << c.SecondAt << " " << c.Second;
    }
    // A third click starts over.
    TKeyDecoder d;
    for (int64_t t : {0, 100, 200}) d.Feed("\x1B[<0;5;5M\x1B[<0;5;5m", t);
    EXPECT_EQ(Drain(d), "down 4,4 b1|up 4,4 b0|down 4,4 b1 dbl|up 4,4 b0|down 4,4 b1|up 4,4 b0");
}

// A paste is text and nothing else: its line breaks, tabs, escapes and other
// control characters are dropped, so none of it presses a button or moves
// the focus.
TEST(KeyDecoder, BracketedPasteIsTextOnly) {
    const TCase cases[] = {
        {"\x1B[200~ab\x1B[201~c", "p61|p62|k0063 c63"},
        {"\x1B[200~/x\rke\x1B[201~", "p2F|p78|p6B|p65"},
        {"\x1B[200~1\r\n2\n3\r\t\x7F\x1B[201~", "p31|p32|p33"},
        {"\x1B[200~\x1B[A\x1Bx\x03\tä\xC2\x85€\x1B[201~\x1B[A", "p5B|p41|p78|pE4|p20AC|k4800"},
        {"\x1B[200~\x1B[201~\r", "k1C0D"},
        // The end mark alone counts; one broken off is pasted text.
        {"\x1B[200~\x1B[20x\x1B[201~", "p5B|p32|p30|p78"},
    };
    for (const auto& c : cases) Check(c);

    // A paste that never ends is closed after a pause, and keys work again.
    TKeyDecoder d;
    d.Feed("\x1B[200~ab\x1B[20", 0);
    EXPECT_EQ(Drain(d), "p61|p62");
    ASSERT_TRUE(d.Deadline().has_value());
    d.Timeout(*d.Deadline());
    d.Feed("\x1B[A", *d.Deadline() + 1);
    EXPECT_EQ(Drain(d), "k4800");
}

TEST(KeyDecoder, OverlongSequencesAreSkippedWithoutLeaking) {
    const std::string longCsi = "\x1B[" + std::string(5000, '1') + "~q";
    const std::string longOsc = "\x1B]0;" + std::string(20000, 'x') + "\x07q";
    const std::string longDcs = "\x1BP" + std::string(20000, 'y') + "\x1B\\q";
    for (const std::string& s : {longCsi, longOsc, longDcs}) {
        EXPECT_EQ(Whole(s), "k0071 c71");
        TKeyDecoder d;
        for (size_t i = 0; i < s.size(); i += 700) d.Feed(std::string_view(s).substr(i, 700), 0);
        EXPECT_EQ(Drain(d), "k0071 c71");
    }
}

TEST(KeyDecoder, TerminalSpecificSequences) {
    TKeyDecoder d({{"\x1BOw", kbF10, 0},
                   {"\x1B[~q", 0x8600, 0},
                   {"\x1B[[[Z", kbF2, kbShift},
                   {"x", kbF1, 0}});
    d.Feed("\x1BOw\x1B\x1BOw", 0);
    d.Feed("\x1B[", 1);
    d.Feed("~q", 2);
    d.Feed("\x1B[[[", 3);
    d.Feed("Z", 4);
    // Sequences that do not start with ESC are not taken.
    d.Feed("x", 5);
    EXPECT_EQ(Drain(d), "k4400|k4400 m8|k8600|k3C00 m1|k0078 c78");

    // A sequence the built-in forms know keeps their meaning with modifiers.
    TKeyDecoder xterm({{"\x1BOA", kbUp, 0}, {"\x1B[1;2A", kbUp, 0}});
    xterm.Feed("\x1B\x1BOA\x1B[1;2A", 0);
    EXPECT_EQ(Drain(xterm), "k9800 m8|k4800 m1");
}

TEST(KeyDecoder, NoControlCharacterEverComesOutAsTyped) {
    std::mt19937 rng(437);
    std::string bytes;
    const std::string_view pieces[] = {"\x1B", "[", "O", "<", ";", "1", "2", "~", "M", "m", "\x07"};
    for (int i = 0; i < 50000; ++i)
        bytes +=
            rng() % 3 ? std::string(1, static_cast<char>(rng())) : std::string(pieces[rng() % 11]);
    TKeyDecoder d;
    int64_t t = 0;
    for (size_t i = 0; i < bytes.size(); t += rng() % 40) {
        const size_t n = 1 + rng() % 16;
        d.Feed(std::string_view(bytes).substr(i, n), t);
        i += n;
        while (auto e = d.Take()) {
            if (e->What != evKeyDown)
                continue;
            const char32_t c = e->KeyDown.CharCode;
            EXPECT_FALSE(c != 0 && (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c > 0x10FFFF))
                << static_cast<uint32_t>(c);
        }
    }
}

// Every kind of sequence the decoder knows, cut at random places and paused
// for random times up to a second: it comes out as it would whole, or not
// at all, never as something else; and a key typed afterwards is that key.
TEST(KeyDecoder, SplitSequenceFuzz) {
    const TCase kinds[] = {
        {"\x1B[A", "k4800"},
        {"\x1B[1;3S", "k6B00 m8"},
        {"\x1B[21;2~", "k5D00 m1"},
        {"\x1B[2^", "k0400 m4"},
        {"\x1B[Z", "k0F00 m1"},
        {"\x1B[[B", "k3C00"},
        {"\x1B[I", ""},
        {"\x1B[?64;1;2c", ""},
        {"\x1BOP", "k3B00"},
        {"\x1BOA", "k4800"},
        {"\x1BO2P", "k5400 m1"},
        {"\x1BOm", "k002D c2D"},
        {"\x1BOM", "k1C0D"},
        {"\x1BOd", "k7300 m4"},
        {"\x1B\x1BOS", "k6B00 m8"},
        {"\x1B\x1B[A", "k9800 m8"},
        {"\x1B[<0;30;12M", "down 29,11 b1"},
        {"\x1B[<0;30;12m", "up 29,11 b0"},
        {"\x1B[<64;5;6M", "wheel 4,5 b10"},
        {"\x1B[M +,", "down 10,11 b1"},
        {"\x1B[M#MM", "up 44,44 b0"},
        {"\x1B[200~ab\x1B[201~", "p61|p62"},
        {"\x1B]11;rgb:0000/0000/0000\x07", ""},
        {"\x1B]0;mM\x1B\\", ""},
        {"\x1BP>|XTerm(390)\x1B\\", ""},
        {"\x1BP1$r0m\x1B\\", ""},
        {"\x1B_apc\x07", ""},
    };
    std::mt19937 rng(34);
    // 27 kinds, 13,500 trials.
    for (int round = 0; round < 500; ++round)
        for (const TCase& c : kinds) {
            const std::string_view b = c.Bytes;
            const size_t begun = Begun(b);
            // One to three cuts, each followed by a pause.
            std::vector<size_t> cuts;
            const size_t ncuts = 1 + rng() % std::min<size_t>(3, b.size() - 1);
            while (cuts.size() < ncuts) {
                const size_t cut = 1 + rng() % (b.size() - 1);
                if (std::find(cuts.begin(), cuts.end(), cut) == cuts.end())
                    cuts.push_back(cut);
            }
            std::sort(cuts.begin(), cuts.end());
            TKeyDecoder d;
            int64_t t = 0;
            size_t from = 0;
            std::string trace;
            for (const size_t cut : cuts) {
                d.Feed(b.substr(from, cut - from), t);
                // Before the sequence has begun a pause longer than the Esc
                // delay means keys: Esc, or Alt with a letter.
                const int64_t pause = cut < begun ? rng() % TKeyDecoder::kEscDelayMs : rng() % 1001;
                trace += " " + std::to_string(cut) + "/" + std::to_string(pause);
                t += pause;
                from = cut;
            }
            d.Feed(b.substr(from), t);
            d.Feed("q", t + 100000);
            const std::string out = Drain(d);
            const std::string whole = std::string(c.Events) + (c.Events.empty() ? "" : "|");
            EXPECT_TRUE(out == whole + "k0071 c71" || out == "k0071 c71")
                << testing::PrintToString(std::string(b)) << trace << " -> " << out;
        }
}

}  // namespace
