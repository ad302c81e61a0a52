// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tui/core/geometry.h"

// A colour attribute in the PC text-mode form: foreground in bits 0-3,
// background in bits 4-6, and bit 7 meaning a bright background (the program
// runs with bright backgrounds, never with blinking).
using TAttr = uint8_t;

constexpr TAttr MakeAttr(uint8_t fg, uint8_t bg) {
    return static_cast<TAttr>((bg << 4) | (fg & 0x0F));
}
constexpr uint8_t AttrFg(TAttr a) {
    return a & 0x0F;
}
constexpr uint8_t AttrBg(TAttr a) {
    return (a >> 4) & 0x0F;
}  // 0-15, 8-15 bright

// One screen cell: a Unicode character (always single-width) and its attribute.
struct TCell {
    char32_t Ch = U' ';
    TAttr Attr = 0x07;
    friend bool operator==(const TCell&, const TCell&) = default;
};

// A rectangle of cells; row-major, (0,0) at the top left.
class TScreenBuffer {
  public:
    TScreenBuffer() = default;
    TScreenBuffer(int width, int height) { Resize(width, height); }

    void Resize(int width, int height) {
        width_ = width < 0 ? 0 : width;
        height_ = height < 0 ? 0 : height;
        cells_.assign(static_cast<size_t>(width_) * height_, TCell{});
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    TPoint Size() const { return {width_, height_}; }
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    TCell& At(int x, int y) { return cells_[static_cast<size_t>(y) * width_ + x]; }
    const TCell& At(int x, int y) const { return cells_[static_cast<size_t>(y) * width_ + x]; }
    void Fill(TCell c) { cells_.assign(cells_.size(), c); }

    friend bool operator==(const TScreenBuffer&, const TScreenBuffer&) = default;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<TCell> cells_;
};
