// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tui/curses/key_decoder.h"

// What the terminal can do, read once in one place (ReadTerminalCaps) from
// its terminfo entry, the environment and the locale, and handed to the
// writer and the decoder; neither of them reads anything itself, so what a
// frame costs and looks like is a function of this value and the cells.
// Strings are without padding; "" where the terminal has none.
struct TTerminalCaps {
    // The locale's character set is UTF-8; without it only ASCII and the
    // terminal's own line-drawing set go out.
    bool Utf8 = true;
    // The locale's character set is ASCII (LANG=C, POSIX): a byte from 0x80
    // on is no letter, so it can only be a key with Alt from a terminal that
    // sets the eighth bit for Alt. In UTF-8 and in the 8-bit sets (Latin-1
    // ...) such bytes are letters.
    bool EightBitMeta = false;
    int Colors = 0;  // 0 where setaf or setab is missing
    // With 256 colours or more: draw in the VGA colours from the fixed part
    // of the palette, not in the terminal's themable first sixteen; off
    // with ZUX_COLORS=terminal.
    bool VgaPalette = false;
    bool AutoMargin = true;  // am
    bool LateWrap = true;    // xenl
    std::string Cup, Cub1, Sgr0, Setaf, Setab, Bold, Rev, Smacs, Rmacs;
    std::string Civis, Cnorm, Cvvis, Rep;
    std::string Smcup, Enacs, Csr, Rmir, Smam, Smkx;  // what starts the screen
    std::string Rmkx, Rmcup, Clear;
    // An xterm outside tmux and screen (which take Alt themselves): Alt is
    // asked to send ESC (DECSET 1036), its setting saved and put back.
    bool AltEscape = false;
    // Inside tmux or GNU screen (TMUX or STY is set), which take Alt and
    // the title themselves.
    bool Multiplexer = false;
    // The repeat (rep) works for any character, not only ASCII: tmux (3.3
    // tested) repeats only an ASCII character and ignores the repeat after
    // any other, and it says xterm-256color in TERM too (ssh or sudo from a
    // tmux pane, env -i, where TMUX is gone). So only a terminal that named
    // itself (XTVERSION) as one known to repeat anything gets it.
    bool RepeatsAnyCharacter = false;
    // The terminal reports the mouse in the xterm way (kmous, or a TERM of
    // that family).
    bool Mouse = false;
    // For each VT100 line-drawing letter ('q' horizontal, 'x' vertical ...)
    // that the entry's acsc declares: the byte that draws it and whether it
    // needs the alternate set. Byte 0 where acsc does not list the letter:
    // the terminal may show anything for it (xterm a missing-glyph box for
    // "h", the digit for "0"), so the writer never sends it.
    struct TLineGlyph {
        char Byte = 0;
        bool Alternate = false;
    };
    using TLineSet = std::array<TLineGlyph, 128>;
    TLineSet LineSet{};
    // The key sequences the entry lists, for the decoder to try first.
    std::vector<TKeyDecoder::TSequence> Keys;
};

// The line set an acsc string declares (pairs of a VT100 letter and the
// character that draws it, as terminfo(5) has them), with the alternate set
// switched by smacs where the terminal has it.
TTerminalCaps::TLineSet LineSetFromAcsc(std::string_view acsc, bool hasSmacs);

// The query that asks the terminal its name and version (XTVERSION); those
// that do not know it ignore it. The answer comes as a DCS string
// (TKeyDecoder::TakeVersionReply).
inline constexpr std::string_view kVersionQuery = "\x1B[>0q";
// The primary device attributes query, which every terminal answers, after
// it: once its answer is in, so is the version, if any.
inline constexpr std::string_view kAttributesQuery = "\x1B[c";
// Whether the terminal that answered XTVERSION so repeats any character.
bool RepeatsAnyCharacter(std::string_view versionReply);

// Reads the entry terminfo was set up for (setupterm before), TMUX
// and STY from the environment, and the locale's character set.
TTerminalCaps ReadTerminalCaps(const char* term);
