// SPDX-License-Identifier: MIT
#include "config/ini_key_match.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "config/upcase.h"
#include "text/cp437.h"

namespace {

// The address keys, which may stand anywhere in a line. The others are
// looked up by the text before the "=" in the layout's own index, once per
// line instead of being compared with every key.
class TKeyIndex {
  public:
    TKeyIndex() {
        const std::span<const TIniLine> keys = IniKeyLines();
        for (size_t i = 0; i < keys.size(); ++i) {
            const TIniLine& entry = keys[i];
            switch (entry.Kind) {
                case TLineKind::YesNo:
                case TLineKind::ScreenMode:
                case TLineKind::FileName:
                    break;
                case TLineKind::ComAddress:
                case TLineKind::LptAddress:
                case TLineKind::DumpRange:
                    anywhere_.push_back(static_cast<uint16_t>(i));
                    if (anywhereFirsts_.find(entry.Text.UpperCase().front()) == std::string::npos) {
                        anywhereFirsts_.push_back(entry.Text.UpperCase().front());
                    }
                    break;
                case TLineKind::Header:
                case TLineKind::Comment:
                case TLineKind::Empty:
                    break;
            }
        }
    }

    // Positions in IniKeyLines() of every key the upper-cased line matches,
    // in file order: "KEY=..." keys by the text before the first "=", the
    // address keys wherever they stand in the line.
    size_t Matches(std::string_view line, std::array<uint16_t, 8>& out) const {
        size_t n = 0;
        const std::span<const TIniLine> keys = IniKeyLines();
        const size_t keyEnd = line.find('=');
        if (keyEnd != std::string_view::npos) {
            const std::string_view key = line.substr(0, keyEnd);
            const std::span<const uint16_t> byName = IniKeysByName();
            const std::span<const uint16_t> slots = IniKeySlots();
            const auto upper = [&](size_t i) { return keys[byName[i]].Text.UpperCase(); };
            for (size_t slot = IniKeyHash(key) & (slots.size() - 1); slots[slot] != 0;
                 slot = (slot + 1) & (slots.size() - 1)) {
                if (upper(slots[slot] - 1U) != key) {
                    continue;
                }
                for (size_t i = slots[slot] - 1U;
                     i < byName.size() && upper(i) == key && n < out.size(); ++i) {
                    out[n++] = byName[i];
                }
                break;
            }
        }
        // One pass over the line for all address keys, comparing only
        // where a key's first letter stands.
        unsigned found = 0;  // bit k: anywhere_[k] is in the line
        const auto next = [&](size_t from) {
            return anywhereFirsts_.size() == 1 ? line.find(anywhereFirsts_[0], from)
                                               : line.find_first_of(anywhereFirsts_, from);
        };
        for (size_t at = next(0); at != std::string_view::npos; at = next(at + 1)) {
            for (size_t k = 0; k < anywhere_.size(); ++k) {
                if (line.substr(at).starts_with(keys[anywhere_[k]].Text.UpperCase())) {
                    found |= 1U << k;
                }
            }
        }
        for (size_t k = 0; k < anywhere_.size(); ++k) {
            if ((found & (1U << k)) && n < out.size()) {
                out[n++] = anywhere_[k];
            }
        }
        // Insertion by hand: at -O3, g++ 12 warns that std::sort's unrolled
        // insertion step indexes past this small array, which it never does
        // (a false -Warray-bounds); warnings are errors here.
        for (size_t i = 1; i < n; ++i)
            for (size_t j = i; j > 0 && out[j - 1] > out[j]; --j) std::swap(out[j - 1], out[j]);
        return n;
    }

  private:
    std::vector<uint16_t> anywhere_;
    std::string anywhereFirsts_;  // the first letters of those keys
};

const TKeyIndex& KeyIndex() {
    static const TKeyIndex index;
    return index;
}

bool HasHighBytes(std::string_view line) {
    return std::any_of(line.begin(), line.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

constexpr std::array<char, 256> kUpperCase = [] {
    std::array<char, 256> table{};
    for (size_t b = 0; b < table.size(); ++b) {
        table[b] = UpperCaseGermanByte(static_cast<char>(b));
    }
    return table;
}();

void UpperCaseInto(std::string& out, std::string_view cp437) {
    out.assign(cp437);
    for (char& c : out) {
        c = kUpperCase[static_cast<unsigned char>(c)];
    }
}

}  // namespace

const TKeyLineMatch& TKeyLineMatcher::Match(std::string_view line) {
    const TKeyIndex& index = KeyIndex();
    UpperCaseInto(upper_, line);
    match_.Text = line;
    match_.Upper = upper_;
    match_.Converted = false;
    match_.count_ = index.Matches(upper_, match_.hits_);
    if ((match_.count_ == 0 || utf8_) && HasHighBytes(line)) {
        if (std::optional<std::string> cp437 = Utf8ToCp437(line)) {
            UpperCaseInto(upperConverted_, *cp437);
            std::array<uint16_t, 8> hits{};
            const size_t n = index.Matches(upperConverted_, hits);
            if (n > 0) {
                utf8_ = true;
                converted_ = std::move(*cp437);
                upper_.swap(upperConverted_);
                match_.Text = converted_;
                match_.Upper = upper_;
                match_.Converted = true;
                match_.hits_ = hits;
                match_.count_ = n;
            }
        }
    }
    return match_;
}
