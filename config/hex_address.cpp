// SPDX-License-Identifier: MIT
#include "config/hex_address.h"

#include <algorithm>

#include "config/address_rules.h"
#include "config/ini_layout.h"

namespace {

// Applies the address rules and stores their outcome in the settings, each time in a field and its
// kept text. The shorter overloads look up both places in the INI layout by line kind, so the
// layout must hold a line of each kind asked for.
const TIniLine& LineOfKind(TLineKind kind) {
    const auto keys = IniKeyLines();
    return *std::find_if(keys.begin(), keys.end(),
                         [kind](const TIniLine& line) { return line.Kind == kind; });
}

}  // namespace

bool CheckPortAddress(std::string& text, TTextField field, TTextField kept, TSettings& s) {
    TPortRule rule = ApplyPortRule(text);
    // The caller gets the edited text even on rejection, while the settings get the placeholder.
    text = std::move(rule.Edited);
    AssignText(field.Of(s), rule.Stored, kPortAddrMax);
    AssignText(kept.Of(s), rule.Stored, kTextMax);
    return rule.Accepted;
}

bool CheckPortAddress(std::string& text, TPortSelector which, TSettings& s) {
    const TIniLine& line =
        LineOfKind(which == TPortSelector::Com ? TLineKind::ComAddress : TLineKind::LptAddress);
    return CheckPortAddress(text, line.Field, line.Kept, s);
}

int CheckDumpRange(std::string_view text, TTextField field, TTextField kept, TSettings& s) {
    const TDumpRule rule = ApplyDumpRule(text);
    // Stored whatever the result: codes 1 and 2 also overwrite an earlier range with the
    // placeholder.
    AssignText(field.Of(s), rule.Stored, kDumpRangeMax);
    AssignText(kept.Of(s), rule.Stored, kTextMax);
    return rule.Result;
}

int CheckDumpRange(std::string_view text, TSettings& s) {
    const TIniLine& line = LineOfKind(TLineKind::DumpRange);
    return CheckDumpRange(text, line.Field, line.Kept, s);
}
