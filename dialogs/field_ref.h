#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "config/settings.h"

// A settings field as a dialog control sees it: a way to reach the field in
// whichever record the dialog edits. Controls are bound through these, so a
// dialog never copies raw memory into the record.
using TWordRef = std::function<uint16_t&(TSettings&)>;
using TTextRef = std::function<std::string&(TSettings&)>;

inline TWordRef WordField(uint16_t TSettings::*member) {
    return [member](TSettings& s) -> uint16_t& { return s.*member; };
}

inline TWordRef HardwareWord(uint16_t THardwareReport::*member) {
    return [member](TSettings& s) -> uint16_t& { return s.HardwareReport.*member; };
}

inline TTextRef TextField(std::string TSettings::*member) {
    return [member](TSettings& s) -> std::string& { return s.*member; };
}

// Entry n (1 to 10) of ExtraFileNames.
inline TTextRef FileNameEntry(size_t n) {
    return [n](TSettings& s) -> std::string& { return s.ExtraFileNames.at(n - 1); };
}
