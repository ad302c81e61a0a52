// SPDX-License-Identifier: MIT
#include "config/key_names.h"

#include <algorithm>
#include <vector>

#include "config/upcase.h"
#include "text/cp437.h"
#include "text/edit_distance.h"
#include "text/shown_input.h"

namespace {

// Turns key lines into names for the user and looks up a given name among them. A UTF-8 name is
// converted to code page 437, stripped of its trailing dots and upper-cased, then compared with
// the keys, of which the first equal one wins. When none is equal, a second pass looks for the
// closest key, whose label goes into the message for an unknown key.
std::string_view WithoutPadding(std::string_view key) {
    while (!key.empty() && key.back() == '.') {
        key.remove_suffix(1);
    }
    return key;
}

}  // namespace

std::string KeyLabel(const TIniLine& line) {
    return Cp437ToUtf8(WithoutPadding(line.Text.AsWritten()));
}

std::string KeyAsWritten(const TIniLine& line) {
    return Cp437ToUtf8(line.Text.AsWritten());
}

TKeyMatch FindKey(std::string_view utf8Name) {
    const std::optional<std::string> cp437 = Utf8ToCp437(utf8Name);
    if (!cp437) {
        return {};  // no key holds a character outside code page 437
    }
    return FindKeyCp437(*cp437);
}

TKeyMatch FindKeyCp437(std::string_view cp437Name) {
    TKeyMatch match;
    const std::string wanted = UpperCaseGerman(WithoutPadding(cp437Name));
    const auto keys = IniKeyLines();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (WithoutPadding(keys[i].Text.UpperCase()) == wanted) {
            match.Index = i;
            return match;
        }
    }
    size_t best = static_cast<size_t>(-1);
    for (const TIniLine& key : keys) {
        const std::string_view name = WithoutPadding(key.Text.UpperCase());
        // The distance is at least the difference in length: a long line
        // of a damaged file is not compared letter by letter with each key.
        const size_t shorter = std::min(wanted.size(), name.size());
        if (!IsCloseTypo(wanted, std::max(wanted.size(), name.size()) - shorter)) {
            continue;
        }
        // Up to a third of the letters may differ, at least one, and fewer than in the best key so
        // far: nine letters allow 3 edits, but after a hit at distance 2 only 1. Equal names have
        // returned above, so best stays above 0 and best - 1 cannot wrap.
        const size_t limit = std::min(std::max<size_t>(1, wanted.size() / 3), best - 1);
        const size_t d = EditDistanceWithin(wanted, name, limit);
        if (d <= limit && IsCloseTypo(wanted, d) && d < best) {
            best = d;
            match.Nearest = KeyLabel(key);
        }
    }
    return match;
}

std::string UnknownKeyText(std::string_view utf8Name, const TKeyMatch& match) {
    std::string text = "unbekannter Schlüssel \u201E" + ShownInput(utf8Name) + "\u201C";
    if (!match.Nearest.empty()) {
        text += " (gemeint: \u201E" + match.Nearest + "\u201C?)";
    }
    return text;
}
