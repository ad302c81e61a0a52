// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A readable name for a row of a parameterised table in ctest's list: its
// place (which keeps the names apart), then its words with the German
// letters spelled out and every run of other characters as one "_"
// ("3_set_n_file_x_Mainboard_Ja", "1_Hoechster_Bildschirmmodus_1").
inline std::string CaseName(size_t index, const std::vector<std::string>& words) {
    constexpr size_t kMaxLength = 60;
    static constexpr std::pair<std::string_view, std::string_view> kSpelled[] = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
    std::string name = std::to_string(index);
    for (const std::string& word : words) {
        name += '_';
        for (std::string_view rest = word; !rest.empty();) {
            const char c = rest.front();
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
                name += c;
                rest.remove_prefix(1);
                continue;
            }
            bool spelled = false;
            for (const auto& [letter, plain] : kSpelled) {
                if (rest.starts_with(letter)) {
                    name += plain;
                    rest.remove_prefix(letter.size());
                    spelled = true;
                    break;
                }
            }
            if (!spelled) {
                if (name.back() != '_') {
                    name += '_';
                }
                rest.remove_prefix(1);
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
