// SPDX-License-Identifier: MIT
// Terminal strings (OSC ESC ], DCS ESC P, APC ESC _, PM ESC ^, SOS ESC X),
// which only answers to queries start with, and the skipping of what is
// dropped unbuffered: a broken or overlong CSI through its final byte, an
// overlong string through its terminator.
#include "tui/curses/key_decoder.h"
#include "tui/curses/key_decoder_keys.h"

using namespace KeyDecoding;

namespace {

// XTVERSION's answer: DCS > | name(version) ST.
constexpr std::string_view kVersionReply = "\x1BP>|";

}  // namespace

size_t TKeyDecoder::ParseString(std::string_view s, bool flush) {
    if (s.size() == 2)
        return AltIntroducer(s, flush, 0);
    // Only the terminator ends a string: whatever else comes before it, an
    // ESC included, is part of it and goes with it, so that no piece of a
    // garbled reply can act as a key.
    for (size_t i = 2; i < s.size(); ++i) {
        size_t end = 0;
        if (s[i] == '\x07') {
            end = i + 1;
        } else if (s[i] == kEsc) {
            if (i + 1 == s.size())
                break;
            if (s[i + 1] == '\\')
                end = i + 2;
        }
        if (end == 0)
            continue;
        // Also an answer that came late, after its string was given up.
        if (s.starts_with(kVersionReply))
            version_ = std::string(s.substr(kVersionReply.size(), i - kVersionReply.size()));
        return end;
    }
    if (s.size() > kMaxString) {
        skip_ = TSkip::String;
        return s.size();
    }
    return flush ? GiveUp(true) : 0;
}

size_t TKeyDecoder::Skip(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (skip_ == TSkip::Csi) {
            if (c >= 0x40 && c <= 0x7E) {
                skip_ = TSkip::None;
                return i + 1;
            }
            // A new ESC breaks the broken sequence off and starts its own.
            if (c == 0x1B) {
                skip_ = TSkip::None;
                return i;
            }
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
