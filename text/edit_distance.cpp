// SPDX-License-Identifier: MIT
#include "text/edit_distance.h"

#include <algorithm>
#include <vector>

size_t EditDistance(std::string_view a, std::string_view b) {
    // Names are short, so the plain table is quick enough; three rows for
    // the swap of two neighbours.
    std::vector<size_t> before(b.size() + 1), above(b.size() + 1), row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        above[j] = j;
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            row[j] =
                std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                row[j] = std::min(row[j], before[j - 2] + 1);
            }
        }
        // Rotates the rows without copying; the finished row ends up in above, which is why the
        // result is read there.
        std::swap(before, above);
        std::swap(above, row);
    }
    return above[b.size()];
}

namespace {

// A lower bound of the distance: the letters one word has more of than the
// other, which no swap changes and each other edit changes by one at most.
// Much cheaper than the table, and most words a key is compared with are
// ruled out by it.
size_t LetterCountDistance(std::string_view a, std::string_view b) {
    int counts[256] = {};
    for (const char c : a) {
        ++counts[static_cast<unsigned char>(c)];
    }
    for (const char c : b) {
        --counts[static_cast<unsigned char>(c)];
    }
    size_t more = 0;
    size_t fewer = 0;
    for (const int count : counts) {
        (count > 0 ? more : fewer) += static_cast<size_t>(count > 0 ? count : -count);
    }
    return std::max(more, fewer);
}

}  // namespace

size_t EditDistanceWithin(std::string_view a, std::string_view b, size_t limit) {
    if (a.size() < b.size()) {
        std::swap(a, b);
    }
    if (a.size() - b.size() > limit || LetterCountDistance(a, b) > limit) {
        return limit + 1;
    }
    constexpr size_t kOnStack = 64;
    if (b.size() >= kOnStack) {
        return std::min(EditDistance(a, b), limit + 1);
    }
    size_t rows[3][kOnStack + 1];
    size_t* before = rows[0];
    size_t* above = rows[1];
    size_t* row = rows[2];
    for (size_t j = 0; j <= b.size(); ++j) {
        above[j] = j;
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        size_t least = row[0];
        for (size_t j = 1; j <= b.size(); ++j) {
            row[j] =
                std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                row[j] = std::min(row[j], before[j - 2] + 1);
            }
            least = std::min(least, row[j]);
        }
        // A swap reaches back two rows, so both must be past the limit.
        if (least > limit && i > 1 && *std::min_element(above, above + b.size() + 1) > limit) {
            return limit + 1;
        }
        std::swap(before, above);
        std::swap(above, row);
    }
    return std::min(above[b.size()], limit + 1);
}

// Allows one edit per three bytes typed, but at least one: 2 bytes allow 1, 9 allow 3.
bool IsCloseTypo(std::string_view typed, size_t distance) {
    return distance <= std::max<size_t>(1, typed.size() / 3);
}
