// SPDX-License-Identifier: MIT
#include "config/option_help.h"

#include <algorithm>

namespace {
// Looks up lines of the INI layout and gathers the help text for an option from the comments above
// it. The Find functions return a pointer into the layout, or nullptr, and OptionHelp accepts
// either. It needs the pointer itself, not a copy of the line, because it derives the line's index
// from it.
bool IsKeyLine(const TIniLine& line) {
    switch (line.Kind) {
        case TLineKind::Header:
        case TLineKind::Comment:
        case TLineKind::Empty:
            return false;
        default:
            return true;
    }
}

std::string_view CommentText(const TIniLine& line) {
    std::string_view text = line.Text.AsWritten();
    if (!text.empty() && text.front() == ';')
        text.remove_prefix(1);
    return text;
}

// A rule of dashes, alone or under the heading that names a menu.
bool IsRule(std::string_view text) {
    return !text.empty() && text.find_first_not_of('-') == std::string_view::npos;
}
}  // namespace

const TIniLine* FindYesNoLine(TWordField word, unsigned bit) {
    const auto layout = IniLayout();
    const auto it = std::find_if(layout.begin(), layout.end(), [&](const TIniLine& line) {
        return line.Kind == TLineKind::YesNo && line.Word == word && line.Bit == bit;
    });
    return it == layout.end() ? nullptr : &*it;
}

const TIniLine* FindLineOfKind(TLineKind kind) {
    const auto layout = IniLayout();
    const auto it = std::find_if(layout.begin(), layout.end(),
                                 [&](const TIniLine& line) { return line.Kind == kind; });
    return it == layout.end() ? nullptr : &*it;
}

const TIniLine* FindTextLine(TTextField field) {
    const auto layout = IniLayout();
    const auto it = std::find_if(layout.begin(), layout.end(), [&](const TIniLine& line) {
        // An unset field finds nothing, not even a line whose own Field is unset.
        return field && line.Field == field;
    });
    return it == layout.end() ? nullptr : &*it;
}

std::vector<std::string_view> OptionHelp(const TIniLine* line) {
    const auto layout = IniLayout();
    if (line == nullptr || line < layout.data() || line >= layout.data() + layout.size())
        return {};
    auto i = static_cast<size_t>(line - layout.data());
    while (i > 0 && IsKeyLine(layout[i - 1])) --i;
    size_t first = i;
    while (first > 0 && layout[first - 1].Kind == TLineKind::Comment) --first;
    // A heading and its rule stand above a menu's options but explain none.
    std::vector<std::string_view> help;
    for (size_t k = first; k < i; ++k) {
        const std::string_view text = CommentText(layout[k]);
        // A comment is a heading when the next line of the same block is a rule; k + 1 < i keeps
        // the look ahead off the key lines.
        const bool heading = k + 1 < i && IsRule(CommentText(layout[k + 1]));
        if (!IsRule(text) && !heading)
            help.push_back(text);
    }
    return help;
}
