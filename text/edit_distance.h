// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// The edits (a byte added, dropped, changed, or two neighbours swapped) that
// turn one word into the other: how far a typo is from what was meant.
size_t EditDistance(std::string_view a, std::string_view b);

// Close enough to name as "gemeint": a typo of one letter in three at most.
bool IsCloseTypo(std::string_view typed, size_t distance);
