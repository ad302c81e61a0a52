// SPDX-License-Identifier: MIT
#include "tui/curses/terminal_title.h"

#include <cstdlib>

#include "text/utf8.h"
#include "tui/curses/curses_terminfo.h"

namespace {

constexpr std::string_view kOscTitle = "\x1B]2;";
constexpr std::string_view kBell = "\a";
constexpr std::string_view kPushTitle = "\x1B[22;0t";
constexpr std::string_view kPopTitle = "\x1B[23;0t";
// Far more than any title bar shows; keeps the string short for terminals
// that limit OSC strings.
constexpr size_t kMaxTitleBytes = 400;

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool XtermFamily(std::string_view term) {
    for (std::string_view name : {"xterm", "tmux", "screen", "rxvt", "alacritty", "foot", "kitty"})
        if (StartsWith(term, name))
            return true;
    return false;
}

}  // namespace

TTitleCodes ReadTitleCodes(const char* term) {
    TTitleCodes codes;
    const std::string tsl = TerminfoString("tsl");
    const std::string fsl = TerminfoString("fsl");
    const std::string ts = TerminfoString("TS");
    const bool multiplexer = std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr;
    if (TerminfoFlag("hs") && !tsl.empty() && !fsl.empty()) {
        codes.Begin = tsl;
        codes.End = fsl;
    } else if (!ts.empty()) {
        codes.Begin = ts;
        codes.End = kBell;
    } else if (TerminfoFlag("XT") || multiplexer || (term != nullptr && XtermFamily(term))) {
        codes.Begin = kOscTitle;
        codes.End = kBell;
    }
    // xterm's entry pushes and pops the title with the alternate screen
    // already (smcup, rmcup). A status line that is no OSC string has no
    // stack to put it back from, and neither has rxvt: rxvt-unicode (9.30
    // tested) ignores CSI 22 t and CSI 23 t and answers CSI 21 t with an
    // empty title. Where the title cannot be put back it is not set at all.
    const bool screenKeepsTitle = TerminfoString("smcup").find("\x1B[22;") != std::string::npos;
    const bool noStack = !multiplexer && term != nullptr && StartsWith(term, "rxvt");
    if (StartsWith(codes.Begin, "\x1B]") && !screenKeepsTitle && !noStack) {
        codes.Save = kPushTitle;
        codes.Restore = kPopTitle;
    }
    if (codes.Restore.empty() && !screenKeepsTitle)
        codes = TTitleCodes{};
    return codes;
}

std::string TitleBytes(const TTitleCodes& codes, std::string_view utf8) {
    if (!codes.Usable())
        return {};
    std::string text;
    for (size_t i = 0; i < utf8.size() && text.size() < kMaxTitleBytes;) {
        const size_t n = Utf8SequenceLength(utf8, i);
        const std::string_view seq = utf8.substr(i, n);
        i += n;
        const auto first = static_cast<unsigned char>(seq[0]);
        const char32_t ch = Utf8CodePoint(seq);
        const bool control = n == 1 ? (first < 0x20 || first >= 0x7F) : (ch >= 0x80 && ch <= 0x9F);
        if (control || (n > 1 && ch < 0x80))
            text += '?';
        else
            text += seq;
    }
    return codes.Begin + text + codes.End;
}
