// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A message line made of texts and the paths between them, so that a line
// longer than the screen can shorten its paths rather than lose its end.
struct TMessagePart {
    std::string Text;  // UTF-8, no line end
    bool IsPath = false;
    // What a path becomes first when the line is too long (empty: it has no
    // shorter form): a file beside the one named before it by its name.
    std::string Short = {};
};
using TMessageLine = std::vector<TMessagePart>;

std::string Joined(const TMessageLine& line);

// The path in at most `cells` cells (one per UTF-8 sequence): whole folders
// from its start and its end around "…", the file's name whole
// ("/home/labor/…/ZENTROVA.BAK"); a name longer than that loses its middle.
std::string ShortenPath(std::string_view path, size_t cells);

// The line in at most `cells` cells where shortening its paths can make it
// fit: the paths' short forms first, then every path cut to the same room,
// as long as it is longer; its texts stay whole.
std::string FitLine(const TMessageLine& line, size_t cells);
