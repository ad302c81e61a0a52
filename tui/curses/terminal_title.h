// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The window title: how this terminal sets it, and the bytes that set it.
// Terminals that have a title take it in an OSC string; terminfo names the
// string in tsl/fsl where the title is the terminal's status line (tmux),
// in the extended TS or by the XT flag (xterm and its kind). xterm and tmux
// also keep a stack of titles (CSI 22 t pushes, CSI 23 t pops), which is how
// the title found at start is put back: no terminal tells a program its
// title without being asked to allow it.
struct TTitleCodes {
    std::string Begin, End;     // around the title text; empty: no title
    std::string Save, Restore;  // push and pop of the title stack
    bool Usable() const { return !Begin.empty(); }
};

// Reads the entry ncurses was set up for, and TMUX and STY from the
// environment (a multiplexer has a title whatever TERM says).
TTitleCodes ReadTitleCodes(const char* term);

// The bytes that make utf8 the title; "" where the terminal has none.
// Control characters (C0, DEL, C1) and malformed bytes become "?", so a
// file name cannot end the string early and drive the terminal.
std::string TitleBytes(const TTitleCodes& codes, std::string_view utf8);
