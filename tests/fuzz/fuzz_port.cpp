// SPDX-License-Identifier: MIT
// CheckPortAddress on any text, for both selectors.

#include <cstddef>
#include <cstdint>
#include <string>

#include "config/hex_address.h"
#include "fuzz_invariants.h"

// Runs each input through CheckPortAddress once per selector, starting from a fresh record whose
// address fields hold a marker text. It then checks the result, the rewritten text and the stored
// fields against each other, and feeds the stored value back through the same check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (TPortSelector which : {TPortSelector::Com, TPortSelector::Lpt}) {
        TSettings s;
        s.ComXAddr = s.ComXAddrKept = s.LptXAddr = s.LptXAddrKept = "untouched";
        std::string text = input;
        const bool ok = CheckPortAddress(text, which, s);
        const bool com = which == TPortSelector::Com;
        const std::string& field = com ? s.ComXAddr : s.LptXAddr;
        const std::string& kept = com ? s.ComXAddrKept : s.LptXAddrKept;
        // The marker must survive in the other port's fields, which shows that a call writes only
        // to the port it was given.
        FUZZ_CHECK((com ? s.LptXAddr : s.ComXAddr) == "untouched");
        FUZZ_CHECK((com ? s.LptXAddrKept : s.ComXAddrKept) == "untouched");
        FUZZ_CHECK(field == kept);
        FUZZ_CHECK(field == kPortPlaceholder || IsNormalisedPort(field));
        // One direction only: a failed check must leave the placeholder, but a successful one may
        // store it too.
        FUZZ_CHECK(ok || field == kPortPlaceholder);
        if (input.size() > kPortAddrMax) {
            FUZZ_CHECK(!ok && text == input);
        } else {
            // Shorter input, even empty, must come back at the full length.
            FUZZ_CHECK(text.size() == kPortAddrMax);
        }
        if (field != kPortPlaceholder) {
            FUZZ_CHECK(ok && field == text);
        }
        // A stored value passes its own check unchanged.
        std::string stored = field;
        TSettings again;
        FUZZ_CHECK(CheckPortAddress(stored, which, again));
        FUZZ_CHECK((com ? again.ComXAddr : again.LptXAddr) == field);
    }
    return 0;
}
