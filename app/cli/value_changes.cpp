// SPDX-License-Identifier: MIT
#include "app/cli/value_changes.h"

#include "config/ini_layout.h"
#include "config/key_names.h"
#include "config/key_values.h"

std::vector<TValueChange> ValueChanges(const TSettings& from, const TSettings& to) {
    const std::vector<std::string> a = KeyValues(from);
    const std::vector<std::string> b = KeyValues(to);
    const auto keys = IniKeyLines();
    std::vector<TValueChange> changes;
    // One index serves both value lists and the key lines; equal records give an empty list.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (a[i] != b[i]) {
            changes.push_back({KeyLabel(keys[i]), a[i], b[i]});
        }
    }
    return changes;
}

namespace {

// An empty value (a file name not given) as a visible pair of quotes, so
// that the line does not read as if a word were missing.
std::string Shown(const std::string& value) {
    return value.empty() ? "\u201E\u201C" : value;
}

}  // namespace

std::string ChangesText(const std::vector<TValueChange>& changes) {
    std::string text;
    for (const TValueChange& c : changes) {
        text += c.Key + ": " + Shown(c.Old) + " -> " + Shown(c.New) + '\n';
    }
    return text;
}
