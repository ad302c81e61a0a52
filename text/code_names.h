// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// A code of an enumeration beside the name scripts match on (lower-case
// ASCII words with hyphens: "file-missing"). A name, once given, never
// changes.
template <typename TCode>
struct TCodeName {
    TCode Code;
    std::string_view Name;
};

// Whether a table of names lists every code from the first to `last` in the
// order of the enumeration, so that a code is the index of its row: a code
// added without its row fails this.
template <typename TCode, size_t N>
constexpr bool ListsEveryCodeInOrder(const std::array<TCodeName<TCode>, N>& names, TCode last) {
    for (size_t i = 0; i < N; ++i) {
        if (static_cast<size_t>(names[i].Code) != i) {
            return false;
        }
    }
    return static_cast<size_t>(last) + 1 == N;
}
