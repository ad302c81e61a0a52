// SPDX-License-Identifier: MIT
#include "tui/curses/key_decoder.h"

#include <algorithm>
#include <utility>

#include "text/utf8.h"
#include "tui/core/keys.h"

namespace {

constexpr char kEsc = '\x1B';
// Longest CSI or SS3 kept while waiting for its final byte, and longest
// terminal string (OSC, DCS ...); past that the rest is skipped unbuffered.
constexpr size_t kMaxCsi = 64;
constexpr size_t kMaxString = 4096;
// Numbers in sequences are cut off here, so no arithmetic on them overflows.
constexpr int kMaxNumber = 100000;

enum TNamedKey {
    nkUp,
    nkDown,
    nkLeft,
    nkRight,
    nkHome,
    nkEnd,
    nkPgUp,
    nkPgDn,
    nkIns,
    nkDel,
    nkF1,
    nkF12 = nkF1 + 11,
    nkCount
};

struct TNamedCodes {
    uint16_t Plain, Shift, Ctrl, Alt;
};

// PC key codes of each key alone and with Shift, Ctrl or Alt. Shift leaves
// most of them unchanged (the shift state is in the modifier bits).
constexpr TNamedCodes kNamed[nkCount] = {
    {kbUp, kbUp, 0x8D00, 0x9800},         {kbDown, kbDown, 0x9100, 0xA000},
    {kbLeft, kbLeft, kbCtrlLeft, 0x9B00}, {kbRight, kbRight, kbCtrlRight, 0x9D00},
    {kbHome, kbHome, kbCtrlHome, 0x9700}, {kbEnd, kbEnd, kbCtrlEnd, 0x9F00},
    {kbPgUp, kbPgUp, 0x8400, 0x9900},     {kbPgDn, kbPgDn, 0x7600, 0xA100},
    {kbIns, kbShiftIns, 0x0400, 0xA200},  {kbDel, kbShiftDel, 0x0600, 0xA300},
    {kbF1, 0x5400, 0x5E00, 0x6800},       {kbF2, 0x5500, 0x5F00, 0x6900},
    {kbF3, 0x5600, 0x6000, 0x6A00},       {kbF4, 0x5700, 0x6100, kbAltF4},
    {kbF5, 0x5800, 0x6200, 0x6C00},       {kbF6, 0x5900, 0x6300, 0x6D00},
    {kbF7, 0x5A00, 0x6400, 0x6E00},       {kbF8, 0x5B00, 0x6500, 0x6F00},
    {kbF9, 0x5C00, 0x6600, 0x7000},       {kbF10, 0x5D00, 0x6700, 0x7100},
    {0x8500, 0x8700, 0x8900, 0x8B00},     {0x8600, 0x8800, 0x8A00, 0x8C00},
};

// The modifier parameter of xterm-style sequences (ESC[1;<m>A): m - 1 is a
// bit set of Shift 1, Alt 2, Ctrl 4, Meta 8. Meta counts as Alt.
uint8_t XtermModifiers(int m) {
    if (m < 2)
        return 0;
    const int bits = m - 1;
    uint8_t mods = 0;
    if (bits & 1)
        mods |= kbShift;
    if (bits & (2 | 8))
        mods |= kbAltShift;
    if (bits & 4)
        mods |= kbCtrlShift;
    return mods;
}

// Semicolon-separated numbers; an empty field is 0. Sub-parameters after ':'
// are dropped.
std::vector<int> ParseNumbers(std::string_view params) {
    std::vector<int> nums;
    int value = 0;
    bool sub = false;
    for (const char c : params) {
        if (c == ';') {
            nums.push_back(value);
            value = 0;
            sub = false;
        } else if (c == ':') {
            sub = true;
        } else if (c >= '0' && c <= '9' && !sub) {
            value = std::min(value * 10 + (c - '0'), kMaxNumber);
        }
    }
    if (!params.empty())
        nums.push_back(value);
    return nums;
}

// The key of a "CSI n ~" sequence, or -1.
int TildeKey(int n) {
    switch (n) {
        case 1:  // xterm in VT220 mode, screen, tmux
        case 7:  // rxvt
            return nkHome;
        case 2:
            return nkIns;
        case 3:
            return nkDel;
        case 4:  // linux console, screen, tmux
        case 8:  // rxvt
            return nkEnd;
        case 5:
            return nkPgUp;
        case 6:
            return nkPgDn;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return nkF1 + (n - 11);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return nkF1 + 5 + (n - 17);
        case 23:
        case 24:
            return nkF1 + 10 + (n - 23);
        default:
            return -1;
    }
}

// The key of the letter ending "CSI 1 ; m X" or "SS3 X", or -1.
int LetterKey(char final) {
    switch (final) {
        case 'A':
            return nkUp;
        case 'B':
            return nkDown;
        case 'C':
            return nkRight;
        case 'D':
            return nkLeft;
        case 'H':
            return nkHome;
        case 'F':
            return nkEnd;
        case 'P':
        case 'Q':
        case 'R':
        case 'S':
            return nkF1 + (final - 'P');
        default:
            return -1;
    }
}

// rxvt's arrows with Shift or Ctrl end in a to d.
constexpr int kRxvtArrows[] = {nkUp, nkDown, nkRight, nkLeft};

bool IsStringIntroducer(char c) {
    // OSC, DCS, APC, PM, SOS: only terminal replies start like this.
    return c == ']' || c == 'P' || c == '_' || c == '^' || c == 'X';
}

}  // namespace

TKeyDecoder::TKeyDecoder(std::vector<TSequence> extra) {
    for (auto& seq : extra) {
        if (seq.Bytes.size() < 2 || seq.Bytes[0] != kEsc)
            continue;
        // What the built-in forms already read as that key stays with them,
        // so that modifiers and the ESC prefix work on it as on any other.
        TKeyDecoder probe;
        probe.Feed(seq.Bytes, 0);
        probe.Timeout(kPasteIdleMs);
        const auto e = probe.Take();
        if (e && e->What == evKeyDown && e->KeyDown.KeyCode == seq.KeyCode && !probe.HasEvent())
            continue;
        extra_.push_back(std::move(seq));
    }
}

void TKeyDecoder::Feed(std::string_view bytes, int64_t nowMs) {
    // What was left waiting when its time ran out belongs before these bytes.
    Timeout(nowMs);
    nowMs_ = nowMs;
    if (bytes.empty())
        return;
    sinceMs_ = nowMs;
    pending_.append(bytes);
    Process(false);
}

void TKeyDecoder::Timeout(int64_t nowMs) {
    const auto deadline = Deadline();
    if (!deadline || nowMs < *deadline)
        return;
    nowMs_ = nowMs;
    if (paste_ || skip_ != TSkip::None) {
        // A paste without its end mark, or the time for a given-up
        // sequence's tail is over: what comes next is keys again.
        if (paste_)
            Process(true);
        pending_.clear();
        givenUp_.clear();
        skip_ = TSkip::None;
        paste_ = false;
        return;
    }
    Process(true);
    pending_.clear();
    // The tail's time counts from the moment the sequence was given up,
    // however late this call comes.
    if (skip_ != TSkip::None)
        sinceMs_ = *deadline;
}

std::optional<int64_t> TKeyDecoder::Deadline() const {
    if (paste_)
        return sinceMs_ + kPasteIdleMs;
    if (skip_ != TSkip::None)
        return sinceMs_ + kTailMs;
    if (!pending_.empty())
        return sinceMs_ + (SequenceBegun() ? kSequenceMs : kEscDelayMs);
    return std::nullopt;
}

bool TKeyDecoder::SequenceBegun() const {
    std::string_view s(pending_);
    // ESC before a sequence: Alt with its key.
    if (s.size() >= 3 && s[0] == kEsc && s[1] == kEsc)
        s.remove_prefix(1);
    if (s.size() < 2 || s[0] != kEsc)
        return false;
    if (s[1] == '[' || s[1] == ']')
        return true;
    // ESC O and ESC P are Alt+O and Alt+P until a byte follows them.
    return s.size() >= 3 && (s[1] == 'O' || IsStringIntroducer(s[1]));
}

std::optional<TEvent> TKeyDecoder::Take() {
    if (events_.empty())
        return std::nullopt;
    TEvent e = events_.front();
    events_.pop_front();
    return e;
}

void TKeyDecoder::Process(bool flush) {
    size_t pos = 0;
    while (pos < pending_.size()) {
        std::string_view s(pending_);
        s.remove_prefix(pos);
        const TSkip skipBefore = skip_;
        size_t n = 0;
        if (skip_ != TSkip::None)
            n = Skip(s);
        else if (paste_)
            n = ParsePaste(s, flush);
        else
            n = ParseOne(s, flush, 0);
        if (n == 0 && skip_ == skipBefore)
            break;
        pos += n;
    }
    pending_.erase(0, pos);
}

size_t TKeyDecoder::Skip(std::string_view s) {
    if (skip_ == TSkip::Bytes) {
        const size_t n = std::min(skipBytes_, s.size());
        skipBytes_ -= n;
        if (skipBytes_ == 0)
            skip_ = TSkip::None;
        return n;
    }
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (skip_ == TSkip::Csi) {
            if (c >= 0x40 && c <= 0x7E) {
                skip_ = TSkip::None;
                // The start of a paste that came too late: what follows is
                // still pasted text, whose line breaks must press nothing.
                if (!givenUp_.empty() && givenUp_.size() < kMaxCsi) {
                    givenUp_.append(s.substr(0, i + 1));
                    paste_ = givenUp_ == "\x1B[200~";
                }
                givenUp_.clear();
                return i + 1;
            }
            // A new ESC breaks the broken sequence off and starts its own.
            if (c == 0x1B) {
                skip_ = TSkip::None;
                givenUp_.clear();
                return i;
            }
            if (i + 1 == s.size() && !givenUp_.empty() && givenUp_.size() < kMaxCsi)
                givenUp_.append(s);
            continue;
        }
        if (c == 0x07) {
            skip_ = TSkip::None;
            return i + 1;
        }
        if (c == 0x1B) {
            if (i + 1 == s.size())
                return i;  // ESC \ may still come
            if (s[i + 1] == '\\') {
                skip_ = TSkip::None;
                return i + 2;
            }
        }
    }
    return s.size();
}

size_t TKeyDecoder::ParseOne(std::string_view s, bool flush, uint8_t mods) {
    const auto c = static_cast<unsigned char>(s[0]);
    if (c == 0x1B)
        return ParseEscape(s, flush);
    if (c == '\r' || c == '\n') {
        EmitKey(kbEnter, mods);
    } else if (c == '\t') {
        EmitKey(kbTab, mods);
    } else if (c == 0x08 || c == 0x7F) {
        // Backspace sends DEL on most terminals, ^H on some (and Ctrl+Backspace).
        EmitKey(kbBack, mods);
    } else if (c >= 0x01 && c <= 0x1A) {
        EmitKey(GetCtrlCode(U'A' + (c - 1)), mods | kbCtrlShift);
    } else if (c < 0x20) {
        // NUL (Ctrl+Space) and Ctrl+\ ] ^ _ mean nothing here.
    } else if (c < 0x7F) {
        EmitChar(c, mods);
    } else if (eightBitMeta_) {
        return ParseMeta(c, mods);
    } else {
        return ParseUtf8(s, flush, mods);
    }
    return 1;
}

size_t TKeyDecoder::ParseMeta(unsigned char c, uint8_t mods) {
    const auto low = static_cast<char>(c & 0x7F);
    if (low == kEsc)
        EmitKey(kbEsc, mods | kbAltShift);
    else
        ParseOne(std::string_view(&low, 1), true, mods | kbAltShift);
    return 1;
}

size_t TKeyDecoder::ParseEscape(std::string_view s, bool flush) {
    bool wait = false;
    if (const size_t n = MatchExtra(s, flush, 0, wait))
        return n;
    if (wait)
        return 0;
    if (s.size() == 1) {
        if (!flush)
            return 0;
        EmitKey(kbEsc, 0);
        return 1;
    }
    const char c = s[1];
    if (c == '[')
        return ParseCsi(s, flush, 0);
    if (c == 'O')
        return ParseSs3(s, flush, 0);
    if (c == kEsc) {
        // ESC before a whole sequence is Alt with that key: rxvt and the
        // linux console send Alt+F4 as ESC ESC O S, screen passes it on so.
        if (s.size() == 2) {
            if (!flush)
                return 0;
            EmitKey(kbEsc, kbAltShift);
            return 2;
        }
        if (s[2] == '[' || s[2] == 'O') {
            const std::string_view inner = s.substr(1);
            size_t n = MatchExtra(inner, flush, kbAltShift, wait);
            if (n == 0 && wait)
                return 0;
            if (n == 0)
                n = s[2] == '[' ? ParseCsi(inner, flush, kbAltShift)
                                : ParseSs3(inner, flush, kbAltShift);
            return n == 0 ? 0 : n + 1;
        }
        EmitKey(kbEsc, kbAltShift);
        return 2;
    }
    if (IsStringIntroducer(c))
        return ParseString(s, flush);
    // Terminals send Alt+key as ESC and the key (xterm's metaSendsEscape,
    // and every emulator that has no other way).
    const size_t n = ParseOne(s.substr(1), flush, kbAltShift);
    return n == 0 ? 0 : n + 1;
}

size_t TKeyDecoder::ParseString(std::string_view s, bool flush) {
    if (s.size() == 2)
        return AltIntroducer(s, flush, 0);
    // Only the terminator ends a string: whatever else comes before it, an
    // ESC included, is part of it and goes with it, so that no piece of a
    // garbled reply can act as a key.
    for (size_t i = 2; i < s.size(); ++i) {
        if (s[i] == '\x07')
            return i + 1;
        if (s[i] == kEsc) {
            if (i + 1 == s.size())
                return flush ? GiveUp(s, s.size(), TSkip::String) : 0;
            if (s[i + 1] == '\\')
                return i + 2;
        }
    }
    if (s.size() > kMaxString) {
        skip_ = TSkip::String;
        return s.size();
    }
    return flush ? GiveUp(s, s.size(), TSkip::String) : 0;
}

size_t TKeyDecoder::ParseCsi(std::string_view s, bool flush, uint8_t mods) {
    if (s.size() == 2)
        return AltIntroducer(s, flush, mods);
    if (s[2] == '[') {
        // linux console: F1-F5 are ESC [ [ A .. ESC [ [ E.
        if (s.size() < 4)
            return flush ? GiveUp(s, s.size(), TSkip::Csi) : 0;
        if (s[3] >= 'A' && s[3] <= 'E')
            EmitNamed(nkF1 + (s[3] - 'A'), mods);
        return 4;
    }
    if (s[2] == 'M') {
        // X10 mouse report: three raw bytes follow, each offset by 32.
        if (s.size() < 6) {
            if (!flush)
                return 0;
            skipBytes_ = 6 - s.size();
            return GiveUp(s, s.size(), TSkip::Bytes);
        }
        const auto b = [&](size_t k) { return static_cast<int>(static_cast<unsigned char>(s[k])); };
        // Each of the three is at least 32; a report that breaks off at a
        // new ESC is dropped up to it, one with any other control byte whole.
        for (size_t k = 3; k < 6; ++k)
            if (s[k] == kEsc)
                return k;
        if (b(3) >= 32 && b(4) >= 33 && b(5) >= 33)
            DispatchMouse(b(3) - 32, b(4) - 33, b(5) - 33, false, true);
        return 6;
    }
    size_t i = 2;
    while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3F) ++i;
    const size_t paramsEnd = i;
    // rxvt ends Shift+Ins etc. with '$' (ESC [ 2 $), which is an intermediate
    // byte by the standard; a reply to a query would start with '?'.
    const bool rxvtShift = i < s.size() && s[i] == '$' && s[2] >= '0' && s[2] <= '9';
    if (!rxvtShift)
        while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) ++i;
    if (i == s.size())
        return Unfinished(s, i, flush);
    const auto final = static_cast<unsigned char>(s[i]);
    if (!rxvtShift && (final < 0x40 || final > 0x7E))
        return Broken(s, i);
    std::string_view params = s.substr(2, paramsEnd - 2);
    char prefix = 0;
    if (!params.empty() && params[0] >= '<' && params[0] <= '?') {
        prefix = params[0];
        params.remove_prefix(1);
    }
    if (rxvtShift || i == paramsEnd)
        DispatchCsi(prefix, params, static_cast<char>(final), mods);
    return i + 1;
}

size_t TKeyDecoder::ParseSs3(std::string_view s, bool flush, uint8_t mods) {
    if (s.size() == 2)
        return AltIntroducer(s, flush, mods);
    size_t i = 2;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) ++i;
    if (i == s.size())
        return Unfinished(s, i, flush);
    const char final = s[i];
    if (final < 0x40 || final > 0x7E)
        return Broken(s, i);
    // Old xterm put a modifier between O and the letter (ESC O 2 P = Shift+F1).
    const std::vector<int> nums = ParseNumbers(s.substr(2, i - 2));
    if (!nums.empty())
        mods |= XtermModifiers(nums.back());
    if (const int key = LetterKey(final); key >= 0) {
        EmitNamed(key, mods);
        return i + 1;
    }
    switch (final) {
        // rxvt: Ctrl+arrows.
        case 'a':
        case 'b':
        case 'c':
        case 'd':
            EmitNamed(kRxvtArrows[final - 'a'], mods | kbCtrlShift);
            break;
        // The numeric keypad in application mode (keypad() turns that on in
        // xterm): Enter, = and * + , - . / 0-9.
        case 'M':
            EmitKey(kbEnter, mods);
            break;
        case 'X':
            EmitChar(U'=', mods);
            break;
        default:
            if (final >= 'j' && final <= 'y')
                EmitChar(U"*+,-./0123456789"[final - 'j'], mods);
            break;
    }
    return i + 1;
}

size_t TKeyDecoder::AltIntroducer(std::string_view s, bool flush, uint8_t mods) {
    if (!flush)
        return 0;
    // ESC [ and ESC ] waited the long time: sequences, not keys.
    if (s[1] == '[')
        return GiveUp(s, 2, TSkip::Csi);
    if (s[1] == ']')
        return GiveUp(s, 2, TSkip::String);
    EmitChar(static_cast<unsigned char>(s[1]), mods | kbAltShift);
    return 2;
}

size_t TKeyDecoder::Broken(std::string_view s, size_t at) {
    // A garbled report (ESC [ < 0 ; - 1 ; - 1 M from a flaky line) goes
    // whole, through its final byte: its tail typed as keys could press
    // anything ("M" saves and quits in a menu). A new ESC starts afresh.
    if (s[at] != kEsc)
        skip_ = TSkip::Csi;
    givenUp_.clear();
    return at;
}

size_t TKeyDecoder::Unfinished(std::string_view s, size_t len, bool flush) {
    if (len > kMaxCsi) {
        skip_ = TSkip::Csi;
        givenUp_.clear();
        return len;
    }
    return flush ? GiveUp(s, len, TSkip::Csi) : 0;
}

size_t TKeyDecoder::GiveUp(std::string_view s, size_t len, TSkip rest) {
    skip_ = rest;
    givenUp_.assign(rest == TSkip::Csi ? s.substr(0, len) : std::string_view());
    return len;
}

size_t TKeyDecoder::ParseUtf8(std::string_view s, bool flush, uint8_t mods) {
    const size_t len = Utf8SequenceLength(s, 0);
    if (len == 1) {
        if (IsUtf8Prefix(s))
            return flush ? s.size() : 0;
        return 1;  // a stray byte
    }
    const char32_t cp = Utf8CodePoint(s.substr(0, len));
    if (cp >= 0x80 && cp <= 0x9F)
        return len;  // C1 controls are no keys
    EmitChar(cp, mods);
    return len;
}

size_t TKeyDecoder::ParsePaste(std::string_view s, bool flush) {
    static constexpr std::string_view kEnd = "\x1B[201~";
    const auto c = static_cast<unsigned char>(s[0]);
    if (c == 0x1B) {
        if (s.starts_with(kEnd)) {
            paste_ = false;
            return kEnd.size();
        }
        if (kEnd.starts_with(s))
            return flush ? s.size() : 0;
    }
    // Pasted text is characters only: a line break, a tab or an escape in
    // it would press a button, move the focus or act as a key.
    if (c < 0x20 || c == 0x7F)
        return 1;
    if (c < 0x7F) {
        EmitChar(c, 0);
        return 1;
    }
    return ParseUtf8(s, flush, 0);
}

size_t TKeyDecoder::MatchExtra(std::string_view s, bool flush, uint8_t mods, bool& wait) {
    const TSequence* hit = nullptr;
    wait = false;
    for (const auto& seq : extra_) {
        if (s.starts_with(seq.Bytes)) {
            if (!hit || seq.Bytes.size() > hit->Bytes.size())
                hit = &seq;
        } else if (!flush && std::string_view(seq.Bytes).starts_with(s)) {
            wait = true;
        }
    }
    if (wait || !hit)
        return 0;
    events_.push_back(TEvent::Key(hit->KeyCode, 0, hit->Modifiers | mods));
    return hit->Bytes.size();
}

void TKeyDecoder::DispatchCsi(char prefix, std::string_view params, char final, uint8_t mods) {
    const std::vector<int> nums = ParseNumbers(params);
    if (prefix == '<') {
        // SGR mouse report: ESC [ < b ; x ; y M (press, motion) or m (release),
        // 1-based coordinates.
        if ((final == 'M' || final == 'm') && nums.size() >= 3)
            DispatchMouse(nums[0], nums[1] - 1, nums[2] - 1, final == 'm', false);
        return;
    }
    if (prefix != 0)
        return;  // replies to queries, never keys
    const int first = nums.empty() ? 1 : nums[0];
    if (nums.size() >= 2)
        mods |= XtermModifiers(nums[1]);
    switch (final) {
        case '~':
        case '^':    // rxvt: with Ctrl
        case '@':    // rxvt: with Ctrl+Shift
        case '$': {  // rxvt: with Shift
            if (final == '^' || final == '@')
                mods |= kbCtrlShift;
            if (final == '$' || final == '@')
                mods |= kbShift;
            if (first == 200 && final == '~') {
                paste_ = true;
                return;
            }
            const int key = TildeKey(first);
            if (key >= 0)
                EmitNamed(key, mods);
            return;
        }
        case 'Z':
            EmitKey(kbShiftTab, mods | kbShift);
            return;
        // rxvt: Shift+arrows.
        case 'a':
        case 'b':
        case 'c':
        case 'd':
            if (nums.empty())
                EmitNamed(kRxvtArrows[final - 'a'], mods | kbShift);
            return;
        default:
            break;
    }
    // ESC [ A, ESC [ 1 ; 3 A and the like. A first number other than 1
    // makes it something else (a cursor position report ends in R).
    // Any other letter is focus in/out (I, O), the keypad centre (E, G) or
    // something else this program has no use for.
    if (first != 1)
        return;
    if (const int key = LetterKey(final); key >= 0)
        EmitNamed(key, mods);
}

void TKeyDecoder::DispatchMouse(int code, int x, int y, bool release, bool x10) {
    TEvent e;
    e.Mouse.Where = {std::clamp(x, 0, kMaxNumber), std::clamp(y, 0, kMaxNumber)};
    if (code & 4)
        e.Mouse.Modifiers |= kbShift;
    if (code & 8)
        e.Mouse.Modifiers |= kbAltShift;
    if (code & 16)
        e.Mouse.Modifiers |= kbCtrlShift;
    if (code < 0 || (code & 128))
        return;  // buttons 8-11 and junk
    const int button = code & 3;
    if (code & 64) {
        if (release || button > 1)
            return;  // horizontal wheel
        e.What = evMouseWheel;
        e.Mouse.Buttons = button == 0 ? mwUp : mwDown;
        events_.push_back(e);
        return;
    }
    constexpr uint8_t bits[] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
    const uint8_t bit = bits[button];
    if (code & 32) {
        buttons_ = bit == 0 ? 0 : buttons_ | bit;
        e.What = evMouseMove;
        e.Mouse.Buttons = buttons_;
        events_.push_back(e);
        return;
    }
    if (x10 && button == 3) {
        // X10 says only that a button went up, not which: all of them.
        e.What = evMouseUp;
        buttons_ = 0;
        e.Mouse.Buttons = 0;
        events_.push_back(e);
        return;
    }
    if (bit == 0)
        return;
    if (release) {
        buttons_ &= static_cast<uint8_t>(~bit);
        e.What = evMouseUp;
        e.Mouse.Buttons = buttons_;
        events_.push_back(e);
        return;
    }
    buttons_ |= bit;
    const bool dbl = !lastWasDouble_ && lastClickButton_ == bit &&
                     lastClickWhere_ == e.Mouse.Where && nowMs_ - lastClickMs_ <= kDoubleClickMs;
    lastWasDouble_ = dbl;
    lastClickButton_ = bit;
    lastClickWhere_ = e.Mouse.Where;
    lastClickMs_ = nowMs_;
    e.What = evMouseDown;
    e.Mouse.Buttons = buttons_;
    e.Mouse.DoubleClick = dbl;
    events_.push_back(e);
}

void TKeyDecoder::EmitChar(char32_t ch, uint8_t mods) {
    if (paste_) {
        events_.push_back(TEvent::Paste(ch));
        return;
    }
    if (mods & kbAltShift) {
        if (const uint16_t alt = GetAltCode(ch)) {
            events_.push_back(TEvent::Key(alt, 0, mods));
            return;
        }
    }
    events_.push_back(TEvent::Key(ch < 0x80 ? static_cast<uint16_t>(ch) : 0, ch, mods));
}

void TKeyDecoder::EmitKey(uint16_t keyCode, uint8_t mods) {
    events_.push_back(TEvent::Key(keyCode, 0, mods));
}

void TKeyDecoder::EmitNamed(int key, uint8_t mods) {
    const TNamedCodes& c = kNamed[key];
    uint16_t code = c.Plain;
    if (mods & kbAltShift)
        code = c.Alt;
    else if (mods & kbCtrlShift)
        code = c.Ctrl;
    else if (mods & kbShift)
        code = c.Shift;
    EmitKey(code, mods);
}
