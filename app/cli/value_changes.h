// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "config/settings.h"

// A key whose value differs between two records, its values as the writer
// writes them (UTF-8). set and diff report the same list, as text or JSON.
struct TValueChange {
    std::string Key;  // as show --json names it
    std::string Old;
    std::string New;
};

// In file order.
std::vector<TValueChange> ValueChanges(const TSettings& from, const TSettings& to);

// One line "Key: old -> new" each; an empty value shows as „“.
std::string ChangesText(const std::vector<TValueChange>& changes);
