// SPDX-License-Identifier: MIT
#include "tui/curses/key_decoder.h"

#include <utility>

#include "tui/core/keys.h"
#include "tui/curses/key_decoder_keys.h"

using namespace KeyDecoding;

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
    if (paste_) {
        // A paste without its end mark: what comes next is keys again. An
        // end mark broken off is a CSI given up like any other.
        paste_ = false;
        if (!pending_.empty() && pending_[0] == kEsc)
            GiveUp(false);
        else
            pending_.clear();
        return;
    }
    if (skip_ != TSkip::None || tail_) {
        // A string whose bytes stopped coming: its terminator is lost.
        pending_.clear();
        skip_ = TSkip::None;
        tail_ = false;
        return;
    }
    Process(true);
    // Nothing but a sequence given up is left waiting after a flush; a
    // string's time counts from the moment it was given up, however late
    // this call comes.
    if (!tail_)
        pending_.clear();
    sinceMs_ = *deadline;
}

std::optional<int64_t> TKeyDecoder::Deadline() const {
    if (paste_)
        return sinceMs_ + kPasteIdleMs;
    if (skip_ == TSkip::String || (tail_ && tailTimed_))
        return sinceMs_ + kStringTailMs;
    if (skip_ != TSkip::None || tail_)
        return std::nullopt;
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
    if (s[1] == '[' || s[1] == ']' || s[1] == 'O' || (s[1] == 'P' && awaiting_))
        return true;
    // ESC P and the other string introducers are Alt+P ... until a byte
    // follows them: terminals send strings only as answers.
    return s.size() >= 3 && IsStringIntroducer(s[1]);
}

std::optional<TEvent> TKeyDecoder::Take() {
    if (events_.empty())
        return std::nullopt;
    TEvent e = events_.front();
    events_.pop_front();
    return e;
}

std::optional<std::string> TKeyDecoder::TakeVersionReply() {
    return std::exchange(version_, std::nullopt);
}

void TKeyDecoder::Process(bool flush) {
    size_t pos = 0;
    while (pos < pending_.size()) {
        std::string_view s(pending_);
        s.remove_prefix(pos);
        const TSkip skipBefore = skip_;
        size_t n = 0;
        if (skip_ != TSkip::None) {
            n = Skip(s);
        } else if (tail_) {
            // The rest of a sequence given up: read as a whole once it is
            // complete, to no effect but its end.
            muted_ = true;
            n = ParseOne(s, false, 0);
            muted_ = false;
            if (n == 0 && skip_ == skipBefore)
                break;
            tail_ = false;
        } else if (paste_) {
            n = ParsePaste(s, flush);
        } else {
            n = ParseOne(s, flush, 0);
        }
        if (n == 0 && skip_ == skipBefore)
            break;
        pos += n;
    }
    pending_.erase(0, pos);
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

size_t TKeyDecoder::AltIntroducer(std::string_view s, bool flush, uint8_t mods) {
    if (!flush)
        return 0;
    // ESC [, ESC O and ESC ] waited the long time: sequences, not keys.
    if (s[1] == '[' || s[1] == 'O')
        return GiveUp(false);
    if (s[1] == ']' || (s[1] == 'P' && awaiting_))
        return GiveUp(true);
    EmitChar(static_cast<unsigned char>(s[1]), mods | kbAltShift);
    return 2;
}

size_t TKeyDecoder::GiveUp(bool timed) {
    tail_ = true;
    tailTimed_ = timed;
    return 0;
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
    Push(TEvent::Key(hit->KeyCode, 0, hit->Modifiers | mods));
    return hit->Bytes.size();
}

void TKeyDecoder::Push(const TEvent& e) {
    if (!muted_)
        events_.push_back(e);
}

void TKeyDecoder::EmitChar(char32_t ch, uint8_t mods) {
    if (paste_) {
        Push(TEvent::Paste(ch));
        return;
    }
    if (mods & kbAltShift) {
        if (const uint16_t alt = GetAltCode(ch)) {
            Push(TEvent::Key(alt, 0, mods));
            return;
        }
    }
    Push(TEvent::Key(ch < 0x80 ? static_cast<uint16_t>(ch) : 0, ch, mods));
}

void TKeyDecoder::EmitKey(uint16_t keyCode, uint8_t mods) {
    Push(TEvent::Key(keyCode, 0, mods));
}

void TKeyDecoder::EmitNamed(int key, uint8_t mods) {
    EmitKey(NamedKeyCode(key, mods), mods);
}
