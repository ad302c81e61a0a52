// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <string_view>

// Set by scripts/golden: the tests that compare with a golden file write it
// anew from the program instead, and the review reads the diff.
inline bool RegeneratingGolden() {
    const char* value = std::getenv("ZUX_REGENERATE_GOLDEN");
    return value != nullptr && std::string_view(value) == "1";
}
