// SPDX-License-Identifier: MIT
#include "config/key_values.h"

#include "config/ini_layout.h"
#include "config/value_codec.h"
#include "text/cp437.h"

// Collects the values in one pass over the key lines, so the Index that FindKey returns fits this
// vector too.
std::vector<std::string> KeyValues(const TSettings& s) {
    std::vector<std::string> values;
    values.reserve(IniKeyLines().size());
    for (const TIniLine& line : IniKeyLines()) {
        values.push_back(Cp437ToUtf8(ValueText(line, s)));
    }
    return values;
}
