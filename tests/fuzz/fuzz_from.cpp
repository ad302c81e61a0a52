// SPDX-License-Identifier: MIT
// The sources of `zux set --from` on any bytes: the KEY=VALUE lines, the
// JSON object, another ZENTROVA.INI. Nothing may crash, every message is
// short and free of control characters, and a source without problems
// names each key once.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "app/cli/settings_input.h"
#include "config/ini_layout.h"
#include "config/settings.h"
#include "fuzz_invariants.h"
#include "text/shown_input.h"

namespace {

// A message names its source and line, a fixed text and at most two
// quoted pieces of the input of 80 characters each, every one of which may
// have become a six-byte escape.
constexpr size_t kMessageMax = 2 * 80 * 6 + 600;

void CheckMessages(const std::vector<std::string>& messages) {
    for (const std::string& text : messages) {
        FUZZ_CHECK(!text.empty());
        FUZZ_CHECK(text.size() <= kMessageMax);
        FUZZ_CHECK(HasNoControls(text));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TSettingsInput input = ParseSettingsInput(bytes, "in.txt");
    for (const TInputProblem& problem : input.Problems) {
        CheckMessages({problem.Text});
    }
    CheckMessages(input.Warnings);

    std::set<size_t> keys;
    TSettings s;
    ClearSettings(s);
    std::vector<std::string> refused;
    for (const TInputValue& value : input.Values) {
        FUZZ_CHECK(value.KeyIndex < IniKeyLines().size());
        FUZZ_CHECK(keys.insert(value.KeyIndex).second || !input.Problems.empty());
        if (std::optional<std::string> problem = ApplyInputValue(value, s)) {
            refused.push_back(std::move(*problem));
        }
    }
    CheckMessages(refused);
    return 0;
}
