#include "tui/curses/terminal_caps.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <langinfo.h>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "tui/curses/curses_terminfo.h"

namespace {

bool IsXtermLike(const char* term) {
    for (const char* prefix : {"xterm", "rxvt", "screen", "tmux", "putty", "mintty", "vte"})
        if (std::strncmp(term, prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

}  // namespace

TTerminalCaps ReadTerminalCaps(const char* term) {
    TTerminalCaps c;
    c.Utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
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
    c.Bold = TerminfoString("bold");
    c.Rev = TerminfoString("rev");
    c.Smacs = TerminfoString("smacs");
    c.Rmacs = TerminfoString("rmacs");
    c.Civis = TerminfoString("civis");
    c.Cnorm = TerminfoString("cnorm");
    c.Cvvis = TerminfoString("cvvis");
    c.Rep = TerminfoString("rep");
    c.Rmkx = TerminfoString("rmkx");
    c.Rmcup = TerminfoString("rmcup");
    c.Multiplexer = std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr;
    c.Mouse = !TerminfoString("kmous").empty() || (term != nullptr && IsXtermLike(term));
    // ncurses fills its table from acsc when the terminal is set up.
    for (int letter = 0x20; letter < 0x7F; ++letter) {
        const chtype mapped = NCURSES_ACS(letter);
        const auto byte = static_cast<unsigned char>(mapped & A_CHARTEXT);
        if (byte >= 0x20 && byte < 0x7F)
            c.LineSet[static_cast<size_t>(letter)] = {static_cast<char>(byte),
                                                      (mapped & A_ALTCHARSET) != 0};
    }
    c.Keys = TerminfoKeys();
    return c;
}
