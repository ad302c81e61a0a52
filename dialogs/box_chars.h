// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The code page 437 box-drawing pieces of the frame texts, as UTF-8.
inline constexpr std::string_view kBoxLine = "\u2500";             // ─
inline constexpr std::string_view kBoxSide = "\u2502";             // │
inline constexpr std::string_view kBoxTopLeft = "\u250c";          // ┌
inline constexpr std::string_view kBoxTopRight = "\u2510";         // ┐
inline constexpr std::string_view kBoxTeeLeft = "\u251c";          // ├
inline constexpr std::string_view kBoxTeeRight = "\u2524";         // ┤
inline constexpr std::string_view kBoxBottomLeft = "\u2514";       // └
inline constexpr std::string_view kBoxBottomRight = "\u2518";      // ┘
inline constexpr std::string_view kBoxTeeDown = "\u252c";          // ┬
inline constexpr std::string_view kBoxTeeUp = "\u2534";            // ┴
// Two columns wide but six bytes long; a label placed after it starts in the third column.
inline constexpr std::string_view kBoxCorner = "\u250c\u2500";     // ┌─ before a label
inline constexpr std::string_view kBoxTeeCorner = "\u251c\u2500";  // ├─ before a label
