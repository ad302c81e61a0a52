#include "config/hex_address.h"

#include "config/address_rules.h"

bool CheckPortAddress(std::string& text, TPortSelector which, TSettings& s) {
    TPortRule rule = ApplyPortRule(text);
    text = std::move(rule.Edited);
    std::string& field = which == TPortSelector::Com ? s.ComXAddr : s.LptXAddr;
    std::string& kept = which == TPortSelector::Com ? s.ComXAddrKept : s.LptXAddrKept;
    AssignText(field, rule.Stored, kPortAddrMax);
    AssignText(kept, rule.Stored, kTextMax);
    return rule.Accepted;
}

int CheckDumpRange(std::string_view text, TSettings& s) {
    const TDumpRule rule = ApplyDumpRule(text);
    AssignText(s.CustomDump, rule.Stored, kDumpRangeMax);
    AssignText(s.CustomDumpKept, rule.Stored, kTextMax);
    return rule.Result;
}
