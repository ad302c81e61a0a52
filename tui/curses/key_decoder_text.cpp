// SPDX-License-Identifier: MIT
// Typed text: UTF-8 characters, bytes with the eighth bit as Alt (outside
// UTF-8), and the bracketed paste, which is text and nothing else.
#include "text/utf8.h"
#include "tui/core/keys.h"
#include "tui/curses/key_decoder.h"
#include "tui/curses/key_decoder_keys.h"

using namespace KeyDecoding;

size_t TKeyDecoder::ParseMeta(unsigned char c, uint8_t mods) {
    const auto low = static_cast<char>(c & 0x7F);
    if (low == kEsc)
        EmitKey(kbEsc, mods | kbAltShift);
    else
        ParseOne(std::string_view(&low, 1), true, mods | kbAltShift);
    return 1;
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
