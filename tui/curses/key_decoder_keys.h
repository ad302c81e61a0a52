// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// What the decoder's sequence families share: the named keys with their PC
// codes, the number and modifier parameters of xterm-style sequences, and
// the limits that keep a hostile or broken line from costing memory.
namespace KeyDecoding {

inline constexpr char kEsc = '\x1B';
// Longest CSI or SS3 kept while waiting for its final byte, and longest
// terminal string (OSC, DCS ...); past that the rest is skipped unbuffered.
inline constexpr size_t kMaxCsi = 64;
inline constexpr size_t kMaxString = 4096;
// Numbers in sequences are cut off here, so no arithmetic on them overflows.
inline constexpr int kMaxNumber = 100000;

enum TNamedKey {
    nkUp,
    nkDown,
    nkLeft,
    nkRight,
    nkHome,
    nkEnd,
    nkPgUp,
    nkPgDn,
    nkIns,
    nkDel,
    nkF1,
    nkF12 = nkF1 + 11,
    nkCount
};

// rxvt's arrows with Shift or Ctrl end in a to d.
inline constexpr int kRxvtArrows[] = {nkUp, nkDown, nkRight, nkLeft};

// The PC key code of a named key with the modifiers held.
uint16_t NamedKeyCode(int key, uint8_t mods);
// The modifier parameter of xterm-style sequences (ESC[1;<m>A) as modifier bits.
uint8_t XtermModifiers(int m);
// Semicolon-separated numbers; an empty field is 0. Sub-parameters after ':'
// are dropped.
std::vector<int> ParseNumbers(std::string_view params);
// The key of a "CSI n ~" sequence, or -1.
int TildeKey(int n);
// The key of the letter ending "CSI 1 ; m X" or "SS3 X", or -1.
int LetterKey(char final);
// OSC, DCS, APC, PM, SOS: only terminal replies start like this.
bool IsStringIntroducer(char c);

}  // namespace KeyDecoding
