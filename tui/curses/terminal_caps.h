#pragma once

#include <array>
#include <string>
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
    int Colors = 0;          // 0 where setaf or setab is missing
    bool AutoMargin = true;  // am
    bool LateWrap = true;    // xenl
    std::string Cup, Cub1, Sgr0, Setaf, Setab, Bold, Rev, Smacs, Rmacs;
    std::string Civis, Cnorm, Cvvis, Rep;
    std::string Rmkx, Rmcup;
    // tmux (3.3 tested) repeats only an ASCII character and ignores the
    // repeat after any other; GNU screen has no repeat at all. Inside them a
    // TERM that claims xterm still offers it (TMUX or STY is set there).
    bool Multiplexer = false;
    // The terminal reports the mouse in the xterm way (kmous, or a TERM of
    // that family).
    bool Mouse = false;
    // For each VT100 line-drawing letter ('q' horizontal, 'x' vertical ...):
    // the byte that draws it and whether it needs the alternate set; byte 0
    // where the terminal has nothing for it. Where it has no such set, the
    // table holds an ASCII stand-in (+ - |) without the alternate set.
    struct TLineGlyph {
        char Byte = 0;
        bool Alternate = false;
    };
    std::array<TLineGlyph, 128> LineSet{};
    // The key sequences the entry lists, for the decoder to try first.
    std::vector<TKeyDecoder::TSequence> Keys;
};

// Reads the entry ncurses was set up for (newterm or setupterm before), TMUX
// and STY from the environment, and the locale's character set.
TTerminalCaps ReadTerminalCaps(const char* term);
