// SPDX-License-Identifier: MIT
#include "config/upcase.h"

namespace {

// In UTF-8 the bytes 0x81, 0x84 and 0x94 are parts of other characters.
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string UpperCaseGerman(std::string_view cp437) {
    std::string out(cp437);
    for (char& c : out) c = UpperCaseGermanByte(c);
    return out;
}

std::string UpperCaseGermanUtf8(std::string_view utf8) {
    std::string out(utf8);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = UpperAscii(out[i]);
        // 0xC3 is only ever a lead byte, so a following A4/B6/BC is ä/ö/ü
        // (U+00E4/F6/FC); their capitals sit 0x20 lower. Bytes of malformed
        // sequences never match and stay as they are.
        if (static_cast<unsigned char>(out[i]) == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next == 0xA4 || next == 0xB6 || next == 0xBC) {
                out[i + 1] = static_cast<char>(next - 0x20);
                ++i;
            }
        }
    }
    return out;
}
