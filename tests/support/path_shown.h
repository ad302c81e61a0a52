// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Whether `text` names `path` right after `label`: whole, or, where there
// was no room for it, shortened in the middle to a start of it, an ellipsis
// ("…" on the status line and in the shell, "..." in message boxes) and an
// end of it that holds the file's name whole. An empty label finds the path
// anywhere.
inline bool NamesPath(std::string_view text, std::string_view label, std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    for (size_t at = text.find(label); at != std::string_view::npos;
         at = text.find(label, at + 1)) {
        const std::string_view rest = text.substr(at + label.size());
        if (rest.starts_with(path))
            return true;
        for (const std::string_view dots : {std::string_view("…"), std::string_view("...")}) {
            const size_t d = rest.find(dots);
            if (d == 0 || d == std::string_view::npos || !path.starts_with(rest.substr(0, d)))
                continue;
            const std::string_view after = rest.substr(d + dots.size());
            for (size_t k = path.size() - d; k >= name.size() && k > 0; --k)
                if (after.starts_with(path.substr(path.size() - k)))
                    return true;
        }
    }
    return false;
}

// Whether a message is exactly `before`, then `path` as NamesPath finds it,
// then `after`: a message box shortens a path too long for it.
inline bool IsMessageNaming(std::string_view text, std::string_view before, std::string_view path,
                            std::string_view after) {
    return text.starts_with(before) && text.ends_with(after) &&
           text.size() >= before.size() + after.size() &&
           NamesPath(text.substr(0, text.size() - after.size()), before, path);
}
