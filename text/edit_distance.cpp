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
        std::swap(before, above);
        std::swap(above, row);
    }
    return above[b.size()];
}

bool IsCloseTypo(std::string_view typed, size_t distance) {
    return distance <= std::max<size_t>(1, typed.size() / 3);
}
