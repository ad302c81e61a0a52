#include "tui/curses/terminal_caps.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <langinfo.h>

#include "tui/curses/curses_terminfo.h"

namespace {

bool IsXtermLike(const char* term) {
    for (const char* prefix : {"xterm", "rxvt", "screen", "tmux", "putty", "mintty", "vte"})
        if (std::strncmp(term, prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

}  // namespace

TTerminalCaps::TLineSet LineSetFromAcsc(std::string_view acsc, bool hasSmacs) {
    TTerminalCaps::TLineSet set{};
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

TTerminalCaps ReadTerminalCaps(const char* term) {
    TTerminalCaps c;
    c.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    c.colors = std::max(0, TerminfoNumber("colors"));
    c.autoMargin = TerminfoFlag("am");
    c.lateWrap = TerminfoFlag("xenl");
    c.cup = TerminfoString("cup");
    c.cub1 = TerminfoString("cub1");
    c.sgr0 = TerminfoString("sgr0");
    c.setaf = TerminfoString("setaf");
    c.setab = TerminfoString("setab");
    if (c.setaf.empty() || c.setab.empty())
        c.colors = 0;
    const char* palette = std::getenv("ZUX_COLORS");
    c.vgaPalette =
        c.colors >= 256 && !(palette != nullptr && std::strcmp(palette, "terminal") == 0);
    c.bold = TerminfoString("bold");
    c.rev = TerminfoString("rev");
    c.smacs = TerminfoString("smacs");
    c.rmacs = TerminfoString("rmacs");
    c.civis = TerminfoString("civis");
    c.cnorm = TerminfoString("cnorm");
    c.cvvis = TerminfoString("cvvis");
    c.rep = TerminfoString("rep");
    c.rmkx = TerminfoString("rmkx");
    c.rmcup = TerminfoString("rmcup");
    c.clear = TerminfoString("clear");
    c.multiplexer = std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr;
    c.mouse = !TerminfoString("kmous").empty() || (term != nullptr && IsXtermLike(term));
    // VTE, konsole and the like answer to TERM=xterm too; they ignore the
    // modes they lack.
    c.altEscape = !c.multiplexer && term != nullptr && std::strncmp(term, "xterm", 5) == 0;
    c.lineSet = LineSetFromAcsc(TerminfoString("acsc"), !c.smacs.empty());
    c.keys = TerminfoKeys();
    return c;
}
