// SPDX-License-Identifier: MIT
#include "app/cli/value_rules.h"

#include <algorithm>

#include "text/cp437.h"

// Refuses control characters, then converts the text to code page 437 and passes it to SetValue,
// whose answer becomes the result.
std::optional<std::string> ApplyValue(const TIniLine& line, std::string_view utf8Value,
                                      TSettings& s) {
    // The cast keeps UTF-8 bytes from 0x80 up from counting as negative, which would refuse every
    // umlaut.
    if (std::any_of(utf8Value.begin(), utf8Value.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; })) {
        return "keine Steuerzeichen";
    }
    const std::optional<std::string> cp437 = Utf8ToCp437(utf8Value);
    if (!cp437) {
        return "nur Zeichen der Codepage 437";
    }
    return SetValue(line, *cp437, s);
}
