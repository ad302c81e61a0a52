// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tui/core/geometry.h"

// Paths in message boxes: shown as tried, but one too long for the box is
// shortened in the middle, so that the rest of the message stays in sight
// and the path's end (the file's name) stays readable.

// At most maxCells cells (one per UTF-8 sequence): the start, "...", and a
// longer end; cut only between sequences.
std::string ShortenInMiddle(std::string_view path, size_t maxCells);

// The cells a path may take in a message box on a desktop of this size,
// between the texts before and after it.
size_t PathRoomInMessageBox(TPoint desktop, std::string_view before, std::string_view after);
