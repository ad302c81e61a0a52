// SPDX-License-Identifier: MIT
#include "config/address_rules.h"

#include <algorithm>

#include "config/settings.h"
#include "config/upcase.h"

namespace {

// Turns typed port addresses and dump ranges into one normal form or a placeholder, without
// touching any settings. Each address part is first padded and upper-cased, then tested for an X,
// which means "not set", and only then for hex digits. Both rules start with the placeholder as
// the stored text, so an early return never leaves a rejected address in it.
constexpr size_t kHexDigits = 4;

// Lower-case digits fail, so the text must have been through PadAndUpper first.
bool IsHexText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

bool HasX(std::string_view upperText) {
    return upperText.find('X') != std::string_view::npos;
}

// Fills up from the left and keeps four characters: "3f8" becomes "03F8", an empty part "0000".
std::string PadAndUpper(std::string_view part) {
    std::string padded(part.size() < kHexDigits ? kHexDigits - part.size() : 0, '0');
    padded.append(part);
    return UpperCaseGerman(std::string_view(padded).substr(0, kHexDigits));
}

}  // namespace

TPortRule ApplyPortRule(std::string_view text) {
    TPortRule rule;
    rule.Stored = kPortPlaceholder;
    if (text.size() > kPortAddrMax) {
        rule.Edited = text;
        return rule;
    }
    rule.Edited = PadAndUpper(text);
    if (HasX(rule.Edited)) {
        rule.Accepted = true;
    } else if (IsHexText(rule.Edited)) {
        rule.Accepted = true;
        rule.Stored = rule.Edited;
    }
    return rule;
}

TDumpRule ApplyDumpRule(std::string_view text) {
    TDumpRule rule;
    rule.Stored = kDumpPlaceholder;
    const size_t comma = text.find(',');
    const size_t hyphen = text.find('-');
    // A hyphen before the comma would make the start offset swallow the
    // comma's part and store an unrelated range; that input is malformed.
    if (text.size() < 5 || text.size() > kDumpRangeMax || comma == std::string_view::npos ||
        hyphen == std::string_view::npos || hyphen < comma) {
        return rule;
    }
    // "40,0-ff" gives "0040", "0000" and "00FF", stored as "0040,0000-00FF".
    const std::string segment = PadAndUpper(text.substr(0, comma));
    const std::string start = PadAndUpper(text.substr(comma + 1, hyphen - comma - 1));
    const std::string end = PadAndUpper(text.substr(hyphen + 1));
    // Must come before the hex test, which would call a range with an X malformed.
    if (HasX(segment) || HasX(start) || HasX(end)) {
        rule.Result = 0;
        return rule;
    }
    if (!IsHexText(segment) || !IsHexText(start) || !IsHexText(end)) {
        return rule;
    }
    // Four upper-case hex digits each: text order is numeric order.
    if (start >= end) {
        rule.Result = 2;
        return rule;
    }
    rule.Result = 0;
    rule.Stored = segment + "," + start + "-" + end;
    return rule;
}
