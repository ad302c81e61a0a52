// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The rules of the two address checks without any storing, shared by the
// checks themselves and by the writer, which must never put an address into
// the file that a check would reject.

struct TPortRule {
    bool Accepted = false;  // valid or not set
    std::string Edited;     // the text filled up and upper-cased (unchanged when too long)
    std::string Stored;     // the normalised address, or the placeholder
};

struct TDumpRule {
    int Result = 1;      // 0 valid or not set, 1 malformed, 2 start not below end
    std::string Stored;  // the normalised range, or the placeholder
};

TPortRule ApplyPortRule(std::string_view text);
TDumpRule ApplyDumpRule(std::string_view text);
