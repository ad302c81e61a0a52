// SPDX-License-Identifier: MIT
#pragma once

// Points and rectangles in character cells. A rectangle is (a.x, a.y) to
// (b.x, b.y) with the right and bottom edge exclusive.
struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
    TPoint operator+(TPoint o) const { return {X + o.X, Y + o.Y}; }
    TPoint operator-(TPoint o) const { return {X - o.X, Y - o.Y}; }
};

struct TRect {
    TPoint A;
    TPoint B;

    TRect() = default;
    TRect(int ax, int ay, int bx, int by) : A{ax, ay}, B{bx, by} {}
    TRect(TPoint pa, TPoint pb) : A(pa), B(pb) {}

    int Width() const { return B.X - A.X; }
    int Height() const { return B.Y - A.Y; }
    // True for reversed edges too, not only for a width or height of 0.
    bool Empty() const { return A.X >= B.X || A.Y >= B.Y; }
    // The rectangle (0,0)-(3,2) contains (2,1) but not (3,1), so neighbours that share an edge
    // never share a cell.
    bool Contains(TPoint p) const { return p.X >= A.X && p.X < B.X && p.Y >= A.Y && p.Y < B.Y; }

    TRect Moved(int dx, int dy) const { return {A.X + dx, A.Y + dy, B.X + dx, B.Y + dy}; }
    // Both sides move, so the width changes by 2 * dx; negative values shrink the rectangle.
    TRect Grown(int dx, int dy) const { return {A.X - dx, A.Y - dy, B.X + dx, B.Y + dy}; }
    TRect Intersect(const TRect& r) const {
        TRect t{A.X > r.A.X ? A.X : r.A.X, A.Y > r.A.Y ? A.Y : r.A.Y, B.X < r.B.X ? B.X : r.B.X,
                B.Y < r.B.Y ? B.Y : r.B.Y};
        // (0,0)-(4,4) and (6,1)-(9,3) would give (6,1)-(4,3); this returns (6,1)-(6,1), so that
        // the width and height of a result are never negative.
        if (t.Empty())
            return TRect{t.A, t.A};
        return t;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};
