// SPDX-License-Identifier: MIT
#include "tui/curses/curses_terminfo.h"

// Has to come before the curses headers, which read it to decide whether to declare their
// wide-character functions.
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include "tui/core/keys.h"

namespace {

// Padding ($<5>, $<100/>) is for terminals on slow serial lines; nothing
// reads it on a pseudo-terminal, and it must not reach one as text.
std::string WithoutPadding(const char* s) {
    std::string out;
    for (const char* p = s; *p; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* close = p + 2;
            while (*close && *close != '>') ++close;
            // Resumes on the '>', which the loop's ++p then passes: "a$<5>b" gives "ab". Without a
            // closing '>' the "$<" is copied as ordinary text.
            if (*close == '>') {
                p = close;
                continue;
            }
        }
        out.push_back(*p);
    }
    return out;
}

}  // namespace

std::string TerminfoString(const char* capName) {
    const char* s = tigetstr(capName);
    // tigetstr answers -1 cast to a pointer for a name that is no string capability, and null for
    // one the terminal lacks.
    if (s == nullptr || s == reinterpret_cast<const char*>(-1))
        return {};
    return WithoutPadding(s);
}

std::string TerminfoParam(const std::string& cap, int a, int b) {
    if (cap.empty())
        return {};
    // The result lies in a buffer the next tiparm call reuses, hence the copy into a string.
    const char* s = tiparm(cap.c_str(), a, b);
    return s ? WithoutPadding(s) : std::string();
}

int TerminfoNumber(const char* capName) {
    const int n = tigetnum(capName);
    // Folds tigetnum's -2 (not a numeric capability) into -1 (absent).
    return n < 0 ? -1 : n;
}

bool TerminfoFlag(const char* capName) {
    return tigetflag(capName) > 0;
}

std::vector<TKeyDecoder::TSequence> TerminfoKeys() {
    const struct {
        const char* Cap;
        uint16_t KeyCode;
        uint8_t Modifiers;
    } keys[] = {
        {"kcuu1", kbUp, 0},
        {"kcud1", kbDown, 0},
        {"kcub1", kbLeft, 0},
        {"kcuf1", kbRight, 0},
        {"khome", kbHome, 0},
        {"kend", kbEnd, 0},
        {"kpp", kbPgUp, 0},
        {"knp", kbPgDn, 0},
        {"kich1", kbIns, 0},
        {"kdch1", kbDel, 0},
        {"kcbt", kbShiftTab, kbShift},
        {"kf1", kbF1, 0},
        {"kf2", kbF2, 0},
        {"kf3", kbF3, 0},
        {"kf4", kbF4, 0},
        {"kf5", kbF5, 0},
        {"kf6", kbF6, 0},
        {"kf7", kbF7, 0},
        {"kf8", kbF8, 0},
        {"kf9", kbF9, 0},
        {"kf10", kbF10, 0},
        {"kf11", 0x8500, 0},
        {"kf12", 0x8600, 0},
    };
    std::vector<TKeyDecoder::TSequence> out;
    for (const auto& k : keys) {
        std::string bytes = TerminfoString(k.Cap);
        if (!bytes.empty())
            out.push_back({std::move(bytes), k.KeyCode, k.Modifiers});
    }
    return out;
}

void* UseDescription(const char* term, int fd, TDescription& found) {
    TERMINAL* before = cur_term;
    int status = 0;
    // With a status pointer given, setupterm returns an error instead of printing a message and
    // ending the program.
    if (setupterm(term, fd, &status) != OK) {
        set_curterm(before);
        found = TDescription::Missing;
        return nullptr;
    }
    // Reads through cur_term, so this must run while the new entry is still selected.
    if (TerminfoString("cup").empty()) {
        // set_curterm returns the terminal it replaces, so this reselects the earlier one and
        // frees the one just loaded.
        del_curterm(set_curterm(before));
        found = TDescription::NoCursorAddressing;
        return nullptr;
    }
    found = TDescription::Usable;
    return cur_term;
}

void ReleaseDescription(void* description) {
    if (description == nullptr)
        return;
    TERMINAL* terminal = static_cast<TERMINAL*>(description);
    // Deselected before it is freed, so cur_term does not dangle; a different current terminal
    // stays selected.
    if (cur_term == terminal)
        set_curterm(nullptr);
    del_curterm(terminal);
}
