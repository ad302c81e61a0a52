// SPDX-License-Identifier: MIT
#include "tui/curses/terminal_caps.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <langinfo.h>

#include "tui/curses/curses_terminfo.h"

namespace {

// Compares prefixes only, so "xterm-256color" and "screen.linux" both match.
bool IsXtermLike(const char* term) {
    for (const char* prefix : {"xterm", "rxvt", "screen", "tmux", "putty", "mintty", "vte"})
        if (std::strncmp(term, prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

}  // namespace

TTerminalCaps::TLineSet LineSetFromAcsc(std::string_view acsc, bool hasSmacs) {
    TTerminalCaps::TLineSet set{};
    // An odd last byte has no partner and is ignored; a letter listed twice keeps its last usable
    // pair. "q-x|" draws 'q' as '-' and 'x' as '|'.
    for (size_t i = 0; i + 1 < acsc.size(); i += 2) {
        const auto letter = static_cast<unsigned char>(acsc[i]);
        const auto byte = static_cast<unsigned char>(acsc[i + 1]);
        // Only printable ASCII is sure to be one cell on a terminal that
        // is not in UTF-8; the PC console's entries (ansi) name code page
        // bytes.
        if (letter >= 0x20 && letter < 0x7F && byte >= 0x20 && byte < 0x7F)
            set[letter] = {static_cast<char>(byte), hasSmacs};
    }
    return set;
}

bool RepeatsAnyCharacter(std::string_view versionReply) {
    // xterm answers "XTerm(patch)"; its repeat (REP, since before it had
    // XTVERSION) repeats whatever graphic character came last.
    return versionReply.starts_with("XTerm(");
}

TTerminalCaps ReadTerminalCaps(const char* term) {
    TTerminalCaps c;
    c.Utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    c.EightBitMeta = std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0;
    c.Colors = std::max(0, TerminfoNumber("colors"));
    c.AutoMargin = TerminfoFlag("am");
    c.LateWrap = TerminfoFlag("xenl");
    c.Cup = TerminfoString("cup");
    c.Cub1 = TerminfoString("cub1");
    c.Sgr0 = TerminfoString("sgr0");
    c.Setaf = TerminfoString("setaf");
    c.Setab = TerminfoString("setab");
    if (c.Setaf.empty() || c.Setab.empty())
        c.Colors = 0;
    const char* palette = std::getenv("ZUX_COLORS");
    c.VgaPalette =
        c.Colors >= 256 && !(palette != nullptr && std::strcmp(palette, "terminal") == 0);
    c.Bold = TerminfoString("bold");
    c.Rev = TerminfoString("rev");
    c.Smacs = TerminfoString("smacs");
    c.Rmacs = TerminfoString("rmacs");
    c.Civis = TerminfoString("civis");
    c.Cnorm = TerminfoString("cnorm");
    c.Cvvis = TerminfoString("cvvis");
    c.Rep = TerminfoString("rep");
    c.Smcup = TerminfoString("smcup");
    c.Enacs = TerminfoString("enacs");
    c.Csr = TerminfoString("csr");
    c.Rmir = TerminfoString("rmir");
    c.Smam = TerminfoString("smam");
    c.Smkx = TerminfoString("smkx");
    c.Rmkx = TerminfoString("rmkx");
    c.Rmcup = TerminfoString("rmcup");
    c.Clear = TerminfoString("clear");
    c.Multiplexer = std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr;
    c.Mouse = !TerminfoString("kmous").empty() || (term != nullptr && IsXtermLike(term));
    // VTE, konsole and the like answer to TERM=xterm too; they ignore the
    // modes they lack.
    c.AltEscape = !c.Multiplexer && term != nullptr && std::strncmp(term, "xterm", 5) == 0;
    c.LineSet = LineSetFromAcsc(TerminfoString("acsc"), !c.Smacs.empty());
    c.Keys = TerminfoKeys();
    return c;
}
