#include "config/key_names.h"

#include <algorithm>
#include <vector>

#include "config/upcase.h"
#include "text/cp437.h"

namespace {

std::string_view WithoutPadding(std::string_view key) {
    while (!key.empty() && key.back() == '.') {
        key.remove_suffix(1);
    }
    return key;
}

// Edit distance of two byte strings, a swap of two neighbouring letters
// counting as one edit (CPUDI for CPUID); names are short, so the plain
// table is quick enough.
size_t Distance(std::string_view a, std::string_view b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::string KeyLabel(const TIniLine& line) {
    return Cp437ToUtf8(WithoutPadding(line.Text.AsWritten));
}

std::string KeyAsWritten(const TIniLine& line) {
    return Cp437ToUtf8(line.Text.AsWritten);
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
        if (WithoutPadding(keys[i].Text.UpperCase) == wanted) {
            match.Index = i;
            return match;
        }
    }
    // A typo of one letter in three at most counts as close.
    size_t best = std::max<size_t>(1, wanted.size() / 3) + 1;
    for (const TIniLine& key : keys) {
        const size_t d = Distance(wanted, WithoutPadding(key.Text.UpperCase));
        if (d < best) {
            best = d;
            match.Nearest = KeyLabel(key);
        }
    }
    return match;
}
