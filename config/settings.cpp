// SPDX-License-Identifier: MIT
#include "config/settings.h"

// Capped text assignment, a reset that spares the path, and bit operations on the 16-bit option
// words.
void AssignText(std::string& field, std::string_view value, size_t maxChars) {
    field.assign(value.substr(0, maxChars));
}

void ClearSettings(TSettings& s) {
    std::string path = std::move(s.IniPath);
    s = TSettings{};
    s.IniPath = std::move(path);
}

// Indexes wrap at 16: k = 17 sets bit 1.
uint16_t SetBit(uint16_t w, unsigned k) {
    return static_cast<uint16_t>(w | (1u << (k % 16)));
}

uint16_t ClearBit(uint16_t w, unsigned k) {
    return static_cast<uint16_t>(w & ~(1u << (k % 16)));
}

bool TestBit(uint16_t w, unsigned k) {
    return (w >> (k % 16)) & 1u;
}
