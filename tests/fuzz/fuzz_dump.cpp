// SPDX-License-Identifier: MIT
// CheckDumpRange on any text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "config/hex_address.h"
#include "fuzz_invariants.h"

// Feeds arbitrary text to CheckDumpRange() and checks its result code, the value it stores and
// that it leaves other settings alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    TSettings s;
    s.ComXAddr = "untouched";
    const int result = CheckDumpRange(input, s);
    FUZZ_CHECK(result >= 0 && result <= 2);
    FUZZ_CHECK(s.CustomDump == s.CustomDumpKept);
    FUZZ_CHECK(s.CustomDump == kDumpPlaceholder || IsNormalisedDump(s.CustomDump));
    // This holds in one direction only: a failure stores the placeholder, but the placeholder
    // itself is also accepted with result 0, as the second call requires.
    FUZZ_CHECK(result == 0 || s.CustomDump == kDumpPlaceholder);
    FUZZ_CHECK(s.ComXAddr == "untouched");
    if (input.size() < 5 || input.size() > kDumpRangeMax) {
        FUZZ_CHECK(result == 1);
    }
    const size_t comma = input.find(',');
    const size_t hyphen = input.find('-');
    // Both separators must occur, with the first comma ahead of the first hyphen.
    if (comma == std::string::npos || hyphen == std::string::npos || hyphen < comma) {
        FUZZ_CHECK(result == 1);
    }
    // A stored value passes its own check unchanged.
    TSettings again;
    FUZZ_CHECK(CheckDumpRange(s.CustomDump, again) == 0);
    FUZZ_CHECK(again.CustomDump == s.CustomDump);
    return 0;
}
