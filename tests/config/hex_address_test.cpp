// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "config/address_rules.h"
#include "config/hex_address.h"

namespace {

// Checks how typed port addresses and dump ranges are normalised, judged and stored, and pins the
// messages for refused ones. Both checks take the settings along and write the result into two
// fields, the current one and its Kept twin, which must agree afterwards. Refused input stores the
// placeholder of X letters rather than leaving the old value. The tables run each input on fresh
// settings, so no row depends on another.
struct TPortCase {
    const char* Input;
    bool Result;
    const char* Edited;  // the text after the call
    // Expected in both ComXAddr and ComXAddrKept.
    const char* Stored;
};

TEST(HexAddressTest, CheckPortAddress) {
    // Short input is padded with zeros on the left and upper-cased before it is judged, so "-1" is
    // refused but still edited to "00-1". An X among otherwise valid digits means "not set": "2X8"
    // returns true and stores "XXXX". Upper-casing follows CP437, where 0x84 becomes 0x8E.
    const TPortCase cases[] = {
        {"3f8", true, "03F8", "03F8"},      {"03F8", true, "03F8", "03F8"},
        {"", true, "0000", "0000"},         {"2e8", true, "02E8", "02E8"},
        {"ffff", true, "FFFF", "FFFF"},     {"1", true, "0001", "0001"},
        {"12345", false, "12345", "XXXX"},  {"XXXX", true, "XXXX", "XXXX"},
        {"x", true, "000X", "XXXX"},        {"2X8", true, "02X8", "XXXX"},
        {"03G8", false, "03G8", "XXXX"},    {"3F8 ", false, "3F8 ", "XXXX"},
        {" 3F8", false, " 3F8", "XXXX"},    {"-1", false, "00-1", "XXXX"},
        {"\x84", false, "000\x8E", "XXXX"},
    };
    for (const TPortCase& c : cases) {
        SCOPED_TRACE(c.Input);
        TSettings s;
        s.LptXAddr = s.LptXAddrKept = "0378";
        std::string text = c.Input;
        EXPECT_EQ(CheckPortAddress(text, TPortSelector::Com, s), c.Result);
        EXPECT_EQ(text, c.Edited);
        EXPECT_EQ(s.ComXAddr, c.Stored);
        EXPECT_EQ(s.ComXAddrKept, c.Stored);
        EXPECT_EQ(s.LptXAddr, "0378");  // the other port is not touched
        EXPECT_EQ(s.LptXAddrKept, "0378");
    }
}

TEST(HexAddressTest, LptSelectorChangesOnlyTheLptFields) {
    TSettings s;
    s.ComXAddr = "03F8";
    // Differs from ComXAddr so that copying one COM field over the other would show.
    s.ComXAddrKept = "02E8";
    std::string text = "278";
    EXPECT_TRUE(CheckPortAddress(text, TPortSelector::Lpt, s));
    EXPECT_EQ(s.LptXAddr, "0278");
    EXPECT_EQ(s.LptXAddrKept, "0278");
    EXPECT_EQ(s.ComXAddr, "03F8");
    EXPECT_EQ(s.ComXAddrKept, "02E8");
}

struct TDumpCase {
    const char* Input;
    // 0 for a range or a placeholder, 1 for malformed text, 2 for a well-formed range whose end is
    // not above its start.
    int Result;
    const char* Stored;
};

TEST(HexAddressTest, CheckDumpRange) {
    const char* placeholder = "XXXX,XXXX-XXXX";
    // An empty offset counts as 0000: "C000,-1000" is a valid range, but "C000,0000-" ends where
    // it starts and gives 2. A segment of five digits such as C0000 is taken as C000, while
    // offsets of five digits are malformed.
    const TDumpCase cases[] = {
        {"C000,0000-1000", 0, "C000,0000-1000"},
        {"c000,0-fff", 0, "C000,0000-0FFF"},
        {"1,2-3", 0, "0001,0002-0003"},
        {"C0000,0-FFFF", 0, "C000,0000-FFFF"},
        {"F000,0000-FFFF", 0, "F000,0000-FFFF"},
        {"C000,1000-1000", 2, placeholder},
        {"C000,2000-1000", 2, placeholder},
        {"C000,0000", 1, placeholder},
        {"C00", 1, placeholder},
        {"C000,00000-10000", 1, placeholder},
        {"F000,X-1", 0, placeholder},
        {"XXXX,XXXX-XXXX", 0, placeholder},
        {"x,1-2", 0, placeholder},
        {"C000,00G0-1000", 1, placeholder},
        {"C000-1000", 1, placeholder},
        // A hyphen before the comma is malformed, not C000,0000-1000.
        {"C000-1000,2000", 1, placeholder},
        {"1-2,3", 1, placeholder},
        {"C000,-1000", 0, "C000,0000-1000"},
        {"C000,0000-", 2, placeholder},
        {",,,,-", 1, placeholder},
        {"a,b-c\x84", 1, placeholder},
        {"", 1, placeholder},
    };
    for (const TDumpCase& c : cases) {
        SCOPED_TRACE(c.Input);
        TSettings s;
        // No row expects this value, so a call that stored nothing would be noticed.
        s.CustomDump = s.CustomDumpKept = "1234,0000-0001";
        EXPECT_EQ(CheckDumpRange(c.Input, s), c.Result);
        EXPECT_EQ(s.CustomDump, c.Stored);
        EXPECT_EQ(s.CustomDumpKept, c.Stored);
    }
}

// The doubled blanks are part of the two port messages and must survive edits; the dump message
// has single ones.
TEST(HexAddressTest, MessagesHaveTwoBlanksAfterAdresseAndFuer) {
    EXPECT_EQ(kComAddrMessage,
              "Adresse  für  benutzerdefinierte COM-Diagnose ungültig, Std.-Wert wird gesetzt. "
              "Siehe ZUX-Doku für genauere Infos.");
    EXPECT_EQ(kLptAddrMessage,
              "Adresse  für  benutzerdefinierte LPT-Diagnose ungültig, Std.-Wert wird gesetzt. "
              "Siehe ZUX-Doku für genauere Infos.");
    EXPECT_EQ(kDumpLineMessage,
              "Fehlerhafte Angabe der Dump-Adressen. Std.-Wert wird gesetzt. Siehe ZUX-Doku für "
              "genauere Infos.");
}

}  // namespace
