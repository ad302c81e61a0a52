// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "config/settings.h"

// The fields of the settings record as the INI layout and the dialogs name
// them: by member pointer, so that one option word or text is described the
// same way wherever it is read or written.

// One option word of the record (the hardware words live in a nested record).
class TWordField {
  public:
    constexpr TWordField() = default;
    constexpr explicit TWordField(uint16_t TSettings::*word) : word_(word) {}
    constexpr explicit TWordField(uint16_t THardwareReport::*hardware) : hardware_(hardware) {}

    uint16_t& Of(TSettings& s) const { return word_ ? s.*word_ : s.HardwareReport.*hardware_; }
    uint16_t Of(const TSettings& s) const { return word_ ? s.*word_ : s.HardwareReport.*hardware_; }

    constexpr explicit operator bool() const { return word_ != nullptr || hardware_ != nullptr; }
    friend constexpr bool operator==(const TWordField&, const TWordField&) = default;

  private:
    uint16_t TSettings::*word_ = nullptr;
    uint16_t THardwareReport::*hardware_ = nullptr;
};

// One text of the record: a text member, or one entry of ExtraFileNames.
class TTextField {
  public:
    constexpr TTextField() = default;
    constexpr explicit TTextField(std::string TSettings::*text) : text_(text) {}
    // Entry n (1 to kFileNameCount) of ExtraFileNames.
    static constexpr TTextField FileName(size_t n) { return TTextField(n - 1); }

    std::string& Of(TSettings& s) const { return text_ ? s.*text_ : s.ExtraFileNames.at(index_); }
    const std::string& Of(const TSettings& s) const {
        return text_ ? s.*text_ : s.ExtraFileNames.at(index_);
    }

    constexpr explicit operator bool() const { return text_ != nullptr || index_ != kNone; }
    friend constexpr bool operator==(const TTextField&, const TTextField&) = default;

  private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    constexpr explicit TTextField(size_t index) : index_(index) {}

    std::string TSettings::*text_ = nullptr;
    size_t index_ = kNone;
};
