// SPDX-License-Identifier: MIT
#include "app/message_fit.h"

#include <algorithm>

#include "text/utf8.h"

namespace {

constexpr std::string_view kEllipsis = "…";

size_t Cells(std::string_view utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size(); i += Utf8SequenceLength(utf8, i)) ++n;
    return n;
}

// The first `cells` cells of the text, or its last when fromEnd.
std::string_view Take(std::string_view utf8, size_t cells, bool fromEnd) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < utf8.size(); i += Utf8SequenceLength(utf8, i)) starts.push_back(i);
    if (cells >= starts.size())
        return utf8;
    return fromEnd ? utf8.substr(starts[starts.size() - cells]) : utf8.substr(0, starts[cells]);
}

std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string_view::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}

}  // namespace

std::string Joined(const TMessageLine& line) {
    std::string out;
    for (const TMessagePart& part : line) out += part.Text;
    return out;
}

std::string ShortenPath(std::string_view path, size_t cells) {
    if (Cells(path) <= cells)
        return std::string(path);
    // "/home/labor/pc/ZENTROVA.BAK": "", "home", "labor", "pc", "ZENTROVA.BAK".
    const std::vector<std::string_view> parts = Split(path);
    const std::string_view name = parts.back();
    const auto build = [&](size_t front, size_t back) {
        std::string out;
        for (size_t i = 0; i < front; ++i) out += std::string(parts[i]) + "/";
        out += kEllipsis;
        for (size_t i = parts.size() - back; i < parts.size(); ++i)
            out += "/" + std::string(parts[i]);
        return out;
    };
    // The leading "/" of an absolute path stays with the first folder.
    size_t front = parts.size() > 1 && parts.front().empty() ? 1 : 0;
    size_t back = 1;
    if (parts.size() < 2 || Cells(build(front, back)) > cells) {
        // Not even the name fits: its start and its end.
        if (cells <= 1)
            return std::string(kEllipsis.substr(0, cells == 0 ? 0 : kEllipsis.size()));
        const size_t head = (cells - 1) / 2;
        return std::string(Take(name, head, false)) + std::string(kEllipsis) +
               std::string(Take(name, cells - 1 - head, true));
    }
    // Folders from the start while they fit, where the path says where it
    // is; then from the end.
    while (front + back < parts.size() - 1 && Cells(build(front + 1, back)) <= cells) ++front;
    while (front + back < parts.size() - 1 && Cells(build(front, back + 1)) <= cells) ++back;
    return build(front, back);
}

std::string FitLine(const TMessageLine& line, size_t cells) {
    const auto cellsOf = [](const TMessageLine& parts) {
        size_t total = 0;
        for (const TMessagePart& part : parts) total += Cells(part.Text);
        return total;
    };
    if (cellsOf(line) <= cells)
        return Joined(line);
    TMessageLine shorter = line;
    size_t longest = 0;
    for (TMessagePart& part : shorter) {
        if (part.IsPath && !part.Short.empty())
            part.Text = part.Short;
        if (part.IsPath)
            longest = std::max(longest, Cells(part.Text));
    }
    // The same room for every path, so that two paths of one folder lose
    // as much; never shorter than "/…/" and the file's name: the message is
    // then longer than the screen, but names its file.
    TMessageLine fitted = shorter;
    for (size_t room = longest; room > 0; --room) {
        fitted = shorter;
        for (TMessagePart& part : fitted) {
            if (!part.IsPath)
                continue;
            const std::string_view text = part.Text;
            const size_t floor = std::min(Cells(text), Cells(text.substr(text.rfind('/') + 1)) + 3);
            part.Text = ShortenPath(text, std::max(room, floor));
        }
        if (cellsOf(fitted) <= cells)
            break;
    }
    return Joined(fitted);
}
