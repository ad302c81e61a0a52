// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "tui/core/cell.h"
#include "tui/core/geometry.h"

// A clipped window onto the screen buffer, with (0,0) at a view's top left.
// Everything a view draws goes through here; nothing outside the clip
// rectangle is ever touched.
class TCanvas {
  public:
    TCanvas(TScreenBuffer& screen, TPoint origin, TRect clip);

    // A canvas for a child whose bounds are given in this canvas's coordinates.
    TCanvas Sub(const TRect& bounds) const;

    void Put(int x, int y, char32_t ch, TAttr attr);
    void Fill(const TRect& r, char32_t ch, TAttr attr);
    // Draws UTF-8 text (program texts, paths); returns the cells used.
    int Text(int x, int y, std::string_view utf8, TAttr attr, int maxCells = -1);
    // Draws code page 437 bytes (INI data) through the CP437 map.
    int Cp437(int x, int y, std::string_view bytes, TAttr attr, int maxCells = -1);
    // Draws UTF-8 text in which "~" switches between the normal and the
    // hot-key attribute; the tildes take no cells.
    int HotText(int x, int y, std::string_view utf8, TAttr normal, TAttr hot, int maxCells = -1);
    // Recolours the cells of r, keeping their characters (shadows).
    void Shade(const TRect& r, TAttr attr);

    TPoint Origin() const { return origin_; }
    const TRect& Clip() const { return clip_; }
    TScreenBuffer& Screen() const { return *screen_; }

  private:
    TScreenBuffer* screen_;
    TPoint origin_;  // screen position of (0,0)
    TRect clip_;     // in screen coordinates
};

// Length of a "~"-marked text in cells, tildes not counted.
int HotTextLength(std::string_view utf8);
// The hot-key character of a "~"-marked text (the first character between
// tildes), upper-cased for A-Z/a-z and ä/ö/ü; 0 when there is none.
char32_t HotKeyOf(std::string_view utf8);
