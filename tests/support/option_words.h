// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <iterator>

#include "config/option_words.h"
#include "config/settings.h"

// Every 16-bit option word of a record, in record order, for tests that set
// them all at once.
inline std::array<uint16_t*, std::size(kOptionWords)> OptionWords(TSettings& s) {
    std::array<uint16_t*, std::size(kOptionWords)> words{};
    for (size_t i = 0; i < words.size(); ++i) words[i] = &kOptionWords[i].Word.Of(s);
    return words;
}
