// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tui/core/event.h"

// Turns the bytes a terminal sends into key and mouse events. It does no I/O
// and reads no clock: the caller hands in the bytes with the time they
// arrived, and calls Timeout() once Deadline() has passed, so that a lone ESC
// becomes the Esc key and an unfinished sequence is given up.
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
//
// The grammar of each family is in a file of its own: key_decoder_csi.cpp
// (CSI and the keys it carries), _ss3 (SS3), _mouse (X10 and SGR reports),
// _string (OSC, DCS and the other strings, and the skipping of what is
// dropped), _text (UTF-8, eight-bit Alt, bracketed paste); this file holds
// the state machine that joins them: ESC, timing, giving up.
class TKeyDecoder {
  public:
    // A lone ESC waits this long for a following byte before it is the Esc
    // key; a key within that time makes it Alt+key. Terminals send a key's
    // sequence in one write, so a pause this short already means a lone ESC,
    // and the Esc key still shows its effect within 25 ms. ESC and a letter
    // is Alt+letter after the same delay, except ESC O (SS3, below): Alt+O
    // as typed is ESC o; only Alt+Shift+O (or Caps Lock) sends ESC O.
    static constexpr int64_t kEscDelayMs = 20;
    // Once a control sequence has begun (ESC [, ESC O, ESC ], or a string
    // with a byte after its letter) it can only be the terminal's: its end
    // is awaited this long, so a sequence split by a slow line (ssh jitter)
    // still arrives whole. vim waits 100 ms (ttimeoutlen), tmux 500 ms
    // (escape-time), ncurses a second. Given up then, it makes no key, and
    // what still comes of it is dropped by its grammar, however late: an
    // SS3 through its one final byte, a CSI through its final byte, an X10
    // mouse report through its three bytes. The late tail typed as keys
    // could press anything ("m" and "M" save and quit in an open menu).
    static constexpr int64_t kSequenceMs = 500;
    // A string given up (OSC, DCS ...) is dropped through its terminator,
    // but only while its bytes keep coming within this time: a lost
    // terminator must not swallow the keyboard.
    static constexpr int64_t kStringTailMs = 2000;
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
    // The terminal's name and version from its answer to XTVERSION (DCS > |
    // text ST), once it has come: which terminal it is, whatever TERM says.
    std::optional<std::string> TakeVersionReply();
    // Whether the terminal's answer to the primary device attributes query
    // (CSI ? ... c) has come since the last call: every terminal answers
    // it, and in the order asked, so it says the answers before it are in.
    bool TakeDeviceAttributesReply() { return std::exchange(attributes_, false); }
    // While the answers to queries are on their way (until the device
    // attributes answer comes), ESC P is the start of one (DCS), not Alt+P,
    // and waits as long as ESC [ does.
    void AwaitAnswers() { awaiting_ = true; }

  private:
    // What is being dropped unbuffered: a broken or overlong CSI or SS3
    // through its final byte, an overlong string through its terminator.
    enum class TSkip { None, Csi, String };

    void Process(bool flush);
    size_t ParseOne(std::string_view s, bool flush, uint8_t mods);
    size_t ParseEscape(std::string_view s, bool flush);
    size_t ParseCsi(std::string_view s, bool flush, uint8_t mods);
    size_t ParseX10(std::string_view s);
    size_t ParseSs3(std::string_view s, bool flush, uint8_t mods);
    size_t ParseString(std::string_view s, bool flush);
    size_t ParseUtf8(std::string_view s, bool flush, uint8_t mods);
    size_t ParseMeta(unsigned char c, uint8_t mods);
    size_t ParsePaste(std::string_view s, bool flush);
    size_t MatchExtra(std::string_view s, bool flush, uint8_t mods, bool& wait);
    size_t Skip(std::string_view s);
    // ESC and an introducer with nothing after it by the deadline: Alt with
    // the introducer's character, or a sequence given up.
    size_t AltIntroducer(std::string_view s, bool flush, uint8_t mods);
    // A CSI or SS3 whose byte at `at` does not belong there: dropped up to
    // and including its final byte.
    size_t Broken(std::string_view s, size_t at);
    // A CSI or SS3 of len bytes still without its final byte.
    size_t Unfinished(size_t len, bool flush);
    // A sequence whose end did not come in time, at the end of the input: it
    // stays pending, makes no key, and the rest of it is read without
    // effect when it comes (timed: only while its bytes keep coming).
    size_t GiveUp(bool timed);
    // Whether pending_ holds a control sequence that has begun, which waits
    // kSequenceMs for its end rather than kEscDelayMs.
    bool SequenceBegun() const;

    void DispatchCsi(char prefix, std::string_view params, char final, uint8_t mods);
    void DispatchMouse(int code, int x, int y, bool release, bool x10);

    void Push(const TEvent& e);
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
    // pending_ begins with a sequence given up; what completes it is read
    // with muted_ set, so that it changes no state a key would.
    bool tail_ = false;
    bool tailTimed_ = false;
    bool muted_ = false;
    bool paste_ = false;
    bool eightBitMeta_ = false;
    std::optional<std::string> version_;
    bool attributes_ = false;
    bool awaiting_ = false;

    uint8_t buttons_ = 0;
    uint8_t lastClickButton_ = 0;
    TPoint lastClickWhere_;
    int64_t lastClickMs_ = 0;
    bool lastWasDouble_ = false;
};
