#include "app/cli/key_names.h"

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

// Edit distance of two byte strings; names are short, so the plain table is
// quick enough.
size_t Distance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string KeyLabel(const TIniLine& line) {
    return Cp437ToUtf8(WithoutPadding(line.Text.AsWritten));
}

std::string KeyAsWritten(const TIniLine& line) {
    return Cp437ToUtf8(line.Text.AsWritten);
}

TKeyMatch FindKey(std::string_view utf8Name) {
    TKeyMatch match;
    const std::optional<std::string> cp437 = Utf8ToCp437(utf8Name);
    if (!cp437) {
        return match;  // no key holds a character outside code page 437
    }
    const std::string wanted = UpperCaseGerman(WithoutPadding(*cp437));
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
