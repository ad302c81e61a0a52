// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "config/cp437_literal.h"
#include "config/fields.h"
#include "config/settings.h"

// The file as written, line by line. The writer walks this table to produce the
// file, and the reader tests each line against its key lines in the same order.

enum class TLineKind : uint8_t {
    Header,   // the fixed text followed by IniVersion
    Comment,  // written as it stands
    Empty,
    YesNo,       // key "=" Ja/Nein of one bit of an option word
    ScreenMode,  // key "=" its word (ScreenModeLimit) + 1
    FileName,    // key "=" its text (an ExtraFileNames entry)
    ComAddress,  // key "=" the COM port address, its text or kept text
    LptAddress,  // key "=" the LPT port address, its text or kept text
    DumpRange,   // key "=" the dump range, its text or kept text
};

struct TIniLine {
    TLineKind Kind = TLineKind::Empty;
    TKeyText Text;     // a comment as written, or a key without "=" (CP437)
    TWordField Word;   // yes/no and screen-mode lines
    unsigned Bit = 0;  // yes/no lines
    TTextField Field;  // file-name and address lines
    // Address lines: the text a switched-off address waits in (see the
    // option dialogs' toggle), written when it holds a real address.
    TTextField Kept;
};

// What each kind means for its value is in value_codec.h.

// The header as written, up to the version (44 characters, the last a blank).
inline constexpr std::string_view kHeaderPrefix = ";ZENTROVAXIS KONFIGURATIONSDATEI AB VERSION ";
// What the reader looks for, case-sensitively, to find the header line.
inline constexpr std::string_view kHeaderMark = "ZENTROVAXIS KONFIGURATIONSDATEI";

std::span<const TIniLine> IniLayout();
// The key lines of IniLayout alone, in the same order.
std::span<const TIniLine> IniKeyLines();
// The positions in IniKeyLines() of the lines whose key ends at the "=" (all
// but the address lines), ordered by the upper-cased key and, for one key,
// as in the file: the reader looks a line's key up here. Made when the
// program is compiled, so no start builds an index of its own.
std::span<const uint16_t> IniKeysByName();
// Finds a key in IniKeysByName() without a search: the slots, as many as a
// power of two, are looked at from IniKeyHash(upper-cased key) on, each
// following one in turn, until an empty one (0); any other holds 1 + the
// place in IniKeysByName() of the first line of a key.
std::span<const uint16_t> IniKeySlots();
constexpr uint32_t IniKeyHash(std::string_view upper) {
    uint32_t hash = 2166136261U;  // FNV-1a
    for (char c : upper) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return hash;
}

// The most characters a value of the key line can have: the reader keeps
// kTextMax characters of a line, key and "=" included, so a longer value
// would not come back whole. Each line's own, from the length of its key.
constexpr size_t ValueMax(const TIniLine& line) {
    return kTextMax - line.Text.AsWritten().size() - 1;
}

// The key line that carries a text field, or nullptr.
const TIniLine* KeyLineOf(TTextField field);
