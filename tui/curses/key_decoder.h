// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tui/core/event.h"

// Turns the bytes a terminal sends into key and mouse events. It does no I/O
// and reads no clock: the caller hands in the bytes with the time they
// arrived, and calls Timeout() once Deadline() has passed, so that a lone ESC
// becomes the Esc key and an unfinished sequence is dropped.
//
// Keys come out in the PC form of tui/keys.h (Alt+X = 0x2D00, Alt+F4 = 0x6B00,
// Ctrl+Left = 0x7300 ...) with the modifier bits set as well. Mouse events
// carry 0-based screen coordinates and the buttons held after the change
// (so evMouseUp of the only button held carries none); evMouseWheel carries
// mwUp or mwDown. Anything that is not understood is swallowed whole, never passed
// on as typed characters: a broken CSI or SS3 through its final byte, a
// string (OSC, DCS, APC, PM, SOS) through its terminator. A bracketed paste
// comes out as evPaste events, one per character, with every control
// character in it dropped.
class TKeyDecoder {
  public:
    // A lone ESC waits this long for a following byte before it is the Esc
    // key; a key within that time makes it Alt+key. Terminals send a key's
    // sequence in one write, so a pause this short already means a lone ESC,
    // and the Esc key still shows its effect within 25 ms. ESC and a letter
    // (ESC O, ESC P: Alt+O, Alt+P are keys here) is Alt+letter after the same
    // delay.
    static constexpr int64_t kEscDelayMs = 20;
    // Once a control sequence has begun (ESC [, ESC ], or an SS3 or string
    // with a byte after its letter) it can only be the terminal's: its end
    // is awaited this long, so a sequence split by a slow line (ssh jitter)
    // still arrives whole. vim waits 100 ms (ttimeoutlen), tmux 500 ms
    // (escape-time), ncurses a second.
    static constexpr int64_t kSequenceMs = 500;
    // A sequence given up at kSequenceMs drops what follows it through its
    // final byte (or string terminator) for this long after the last byte:
    // the late tail of a mouse report typed as keys could press anything
    // ("M" saves and quits in an open menu).
    static constexpr int64_t kTailMs = 1000;
    // Two presses of the same button on the same cell within this time.
    static constexpr int64_t kDoubleClickMs = 400;
    // A paste that stops without its end mark is closed after this pause.
    static constexpr int64_t kPasteIdleMs = 1000;

    // A key sequence of a particular terminal (from its terminfo entry), tried
    // before the built-in ones. Only sequences starting with ESC are taken,
    // and only those the built-in forms do not already read as the same key.
    struct TSequence {
        std::string Bytes;
        uint16_t KeyCode = 0;
        uint8_t Modifiers = 0;
    };

    TKeyDecoder() = default;
    explicit TKeyDecoder(std::vector<TSequence> extra);
    // Bytes 0x80-0xFF are Alt with the byte's low seven bits, as terminals
    // send Alt without metaSendsEscape in a locale that is not UTF-8 (xterm
    // with Debian's resources and LANG=C: Alt+O arrives as 0xEF). For an
    // ASCII locale only: in UTF-8 and Latin-1 such bytes are typed letters.
    void SetEightBitMeta(bool on) { eightBitMeta_ = on; }

    void Feed(std::string_view bytes, int64_t nowMs);
    // Resolves what is still pending if its deadline has passed.
    void Timeout(int64_t nowMs);
    // When Timeout() has something to do; empty if nothing is pending.
    std::optional<int64_t> Deadline() const;

    bool HasEvent() const { return !events_.empty(); }
    std::optional<TEvent> Take();

  private:
    // What is being dropped: a CSI or SS3 through its final byte, a string
    // through its terminator, or the rest of an X10 mouse report (three raw
    // bytes).
    enum class TSkip { None, Csi, String, Bytes };

    void Process(bool flush);
    size_t ParseOne(std::string_view s, bool flush, uint8_t mods);
    size_t ParseEscape(std::string_view s, bool flush);
    size_t ParseCsi(std::string_view s, bool flush, uint8_t mods);
    size_t ParseSs3(std::string_view s, bool flush, uint8_t mods);
    size_t ParseString(std::string_view s, bool flush);
    size_t ParseUtf8(std::string_view s, bool flush, uint8_t mods);
    size_t ParseMeta(unsigned char c, uint8_t mods);
    size_t ParsePaste(std::string_view s, bool flush);
    size_t MatchExtra(std::string_view s, bool flush, uint8_t mods, bool& wait);
    size_t Skip(std::string_view s);
    // ESC and an introducer with nothing after it by the deadline: Alt with
    // the introducer's character.
    size_t AltIntroducer(std::string_view s, bool flush, uint8_t mods);
    // A CSI or SS3 whose byte at `at` does not belong there: dropped up to
    // and including its final byte.
    size_t Broken(std::string_view s, size_t at);
    // A CSI or SS3 of len bytes still without its final byte.
    size_t Unfinished(std::string_view s, size_t len, bool flush);
    // Drops a sequence whose end did not come in time; what still comes of
    // it is dropped as `rest`.
    size_t GiveUp(std::string_view s, size_t len, TSkip rest);
    // Whether pending_ holds a control sequence that has begun, which waits
    // kSequenceMs for its end rather than kEscDelayMs.
    bool SequenceBegun() const;

    void DispatchCsi(char prefix, std::string_view params, char final, uint8_t mods);
    void DispatchMouse(int code, int x, int y, bool release, bool x10);

    void EmitChar(char32_t ch, uint8_t mods);
    void EmitKey(uint16_t keyCode, uint8_t mods);
    void EmitNamed(int key, uint8_t mods);

    std::vector<TSequence> extra_;
    std::deque<TEvent> events_;
    std::string pending_;
    // Where the wait for the next byte counts from: the last byte fed, or
    // the moment a sequence was given up.
    int64_t sinceMs_ = 0;
    int64_t nowMs_ = 0;
    TSkip skip_ = TSkip::None;
    size_t skipBytes_ = 0;  // TSkip::Bytes: how many are still to come
    std::string givenUp_;   // TSkip::Csi after a give-up: the sequence so far
    bool paste_ = false;
    bool eightBitMeta_ = false;

    uint8_t buttons_ = 0;
    uint8_t lastClickButton_ = 0;
    TPoint lastClickWhere_;
    int64_t lastClickMs_ = 0;
    bool lastWasDouble_ = false;
};
