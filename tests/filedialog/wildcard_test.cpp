// SPDX-License-Identifier: MIT
#include "tui/filedialog/wildcard.h"

#include <gtest/gtest.h>

namespace {

// Tests the matching of file names against patterns with '*' and '?', and the two helpers that
// inspect a pattern. A table of pattern, name and expected result covers case, UTF-8 and malformed
// bytes; a separate test guards the running time.
struct TMatchCase {
    const char* Pattern;
    const char* Name;
    bool Match;
};

TEST(Wildcard, MatchesLikeDosWithoutRegardToCase) {
    // "*.*" also matches a name without a dot, and "ZENTROVA.*" matches "zentrova" but not
    // "zentrovax". The literal with \xFF is split before "b" because a hex escape would otherwise
    // take the "b" as another digit.
    const TMatchCase cases[] = {
        {"*.INI", "ZENTROVA.INI", true},
        {"*.INI", "zentrova.ini", true},
        {"*.INI", "Zentrova.Ini", true},
        {"*.INI", "zentrova.ini.bak", false},
        {"*.INI", "zentrovaini", false},
        {"*.INI", ".ini", true},
        {"*", "anything", true},
        {"*.*", "noext", true},
        {"*.*", "a.b", true},
        {"ZENTROVA.*", "zentrova", true},
        {"ZENTROVA.*", "zentrova.bak", true},
        {"ZENTROVA.*", "zentrovax", false},
        {"?.INI", "a.ini", true},
        {"?.INI", "ab.ini", false},
        // '?' is one character, also when it takes several bytes.
        {"?.INI", "\xC3\xA4.ini", true},
        {"\xC3\x84*", "\xC3\xA4rger.txt", true},  // Ä matches ä
        {"*a*b*c*", "xxaxxbxxcxx", true},
        {"*a*b*c*", "xxaxxcxxbxx", false},
        // A malformed byte matches only itself.
        {"*\xFF*",
         "a\xFF"
         "b",
         true},
        {"?", "\xFF", true},
        {"*.INI", "bad\xFF.ini", true},
        {"*.INI", "NI", false},
        {"*.ini", "\xC3\xA4.INI", true},
        {"*\xC3\xA4", "x\xC3\x84", true},
        {"*", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchWildcard(c.Pattern, c.Name), c.Match) << c.Pattern << " vs " << c.Name;
}

TEST(Wildcard, ManyStarsStayFast) {
    // Exponential backtracking would not finish; the greedy match does at once.
    std::string pattern;
    // Each "*a" can match at many places among the 200 letters, yet the final "b" occurs nowhere,
    // so a naive matcher would try every combination before giving up.
    for (int i = 0; i < 40; ++i) pattern += "*a";
    pattern += "b";
    EXPECT_FALSE(MatchWildcard(pattern, std::string(200, 'a')));
}

TEST(Wildcard, ExtensionOfPattern) {
    EXPECT_EQ(WildcardExtension("*.INI"), ".INI");
    EXPECT_EQ(WildcardExtension("*.txt"), ".txt");
    EXPECT_EQ(WildcardExtension("*"), "");
    EXPECT_EQ(WildcardExtension("*.*"), "");
    // A '?' or '*' inside the extension leaves no fixed text to append, so the result is empty.
    EXPECT_EQ(WildcardExtension("*.I?I"), "");
    EXPECT_TRUE(HasWildcard("*.INI"));
    EXPECT_TRUE(HasWildcard("a?"));
    EXPECT_FALSE(HasWildcard("ZENTROVA.INI"));
}

}  // namespace
