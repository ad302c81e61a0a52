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
    c.multiplexer = std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr;
    c.mouse = !TerminfoString("kmous").empty() || (term != nullptr && IsXtermLike(term));
    // ncurses fills its table from acsc when the terminal is set up.
    for (int letter = 0x20; letter < 0x7F; ++letter) {
        const chtype mapped = NCURSES_ACS(letter);
        const auto byte = static_cast<unsigned char>(mapped & A_CHARTEXT);
        if (byte >= 0x20 && byte < 0x7F)
            c.lineSet[static_cast<size_t>(letter)] = {static_cast<char>(byte),
                                                      (mapped & A_ALTCHARSET) != 0};
    }
    c.keys = TerminfoKeys();
    return c;
}
