// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Finding text the way people type it: letter case does not count, and the
// German letters match their two-letter spelling ("ae" finds "ä" and "ä"
// finds "ae", "ss" and "ß" the same), since many keyboards and terminals
// have no umlauts at hand.

// The UTF-8 text in the form that is compared: ASCII letters in lower case,
// ä ö ü (either case) as ae oe ue, ß as ss. Other characters stay as they
// are; malformed bytes are kept byte by byte.
std::string FoldForSearch(std::string_view utf8);

// Whether every blank-separated word of the query is found in the text,
// both folded already (a list folds its texts once and the query once per
// key). An empty query matches everything.
bool MatchesAllWords(std::string_view foldedText, std::string_view foldedQuery);
