// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// The edits (a byte added, dropped, changed, or two neighbours swapped) that
// turn one word into the other: how far a typo is from what was meant.
size_t EditDistance(std::string_view a, std::string_view b);

// The same distance where it is at most `limit`, limit + 1 where it is more:
// it stops as soon as the rest cannot come back within the limit, and needs
// no memory of its own for names, so that thousands of unknown keys cost
// little more than reading them.
size_t EditDistanceWithin(std::string_view a, std::string_view b, size_t limit);

// Close enough to name as "gemeint": a typo of one letter in three at most.
bool IsCloseTypo(std::string_view typed, size_t distance);
