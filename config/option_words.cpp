// SPDX-License-Identifier: MIT
#include "config/option_words.h"

// Fills the record from the two default tables; words with AddsBits are read first, so they must
// already hold values.
void SetDefaults(TSettings& s) {
    for (const TOptionWord& w : kOptionWords) {
        uint16_t& word = w.Word.Of(s);
        word = w.AddsBits ? static_cast<uint16_t>(word | w.Default) : w.Default;
    }
    for (const TTextDefault& t : kTextDefaults) {
        t.Text.Of(s) = t.Value;
    }
    s.ScreenModeLimit = 0;
}
