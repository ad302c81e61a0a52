#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A readable name for a row of a parameterised table in ctest's list: its
// place (which keeps the names apart), then its words with every run of
// other characters as one "_" ("3_set_n_file_x_Mainboard_Ja").
inline std::string CaseName(size_t index, const std::vector<std::string>& words) {
    constexpr size_t kMaxLength = 60;
    std::string name = std::to_string(index);
    for (const std::string& word : words) {
        name += '_';
        for (const char c : word) {
            const bool plain =
                (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (plain) {
                name += c;
            } else if (name.back() != '_') {
                name += '_';
            }
        }
    }
    while (name.back() == '_') {
        name.pop_back();
    }
    return name.size() > kMaxLength ? name.substr(0, kMaxLength) : name;
}

inline std::string CaseName(size_t index, std::initializer_list<std::string_view> words) {
    std::vector<std::string> copies;
    for (std::string_view w : words) {
        copies.emplace_back(w);
    }
    return CaseName(index, copies);
}
