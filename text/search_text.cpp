// SPDX-License-Identifier: MIT
#include "text/search_text.h"

#include "text/utf8.h"

// Folds UTF-8 text into a form for comparison, then looks up the words of a query in it as plain
// byte substrings. Both sides must have gone through FoldForSearch, since MatchesAllWords does no
// folding itself.
std::string FoldForSearch(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 8);
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = Utf8SequenceLength(utf8, i);
        const std::string_view seq = utf8.substr(i, n);
        i += n;
        // Malformed bytes also measure 1 and are copied here unchanged, so the switch sees only
        // well-formed sequences.
        if (n == 1) {
            const char c = seq[0];
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
            continue;
        }
        switch (Utf8CodePoint(seq)) {
            case U'ä':
            case U'Ä':
                out += "ae";
                break;
            case U'ö':
            case U'Ö':
                out += "oe";
                break;
            case U'ü':
            case U'Ü':
                out += "ue";
                break;
            case U'ß':
            case U'ẞ':
                out += "ss";
                break;
            default:
                out += seq;
                break;
        }
    }
    return out;
}

bool MatchesAllWords(std::string_view folded, std::string_view words) {
    size_t i = 0;
    while (i < words.size()) {
        while (i < words.size() && (words[i] == ' ' || words[i] == '\t')) ++i;
        size_t end = i;
        while (end < words.size() && words[end] != ' ' && words[end] != '\t') ++end;
        // Words may match inside longer ones and in any order: "ss gr" matches "groesse". After
        // trailing blanks end equals i, and there is no word to look for.
        if (end > i && folded.find(words.substr(i, end - i)) == std::string_view::npos)
            return false;
        i = end;
    }
    return true;
}
