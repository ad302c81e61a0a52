#pragma once

// Points and rectangles in character cells. A rectangle is (a.x, a.y) to
// (b.x, b.y) with the right and bottom edge exclusive.
struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
    TPoint operator+(TPoint o) const { return {x + o.x, y + o.y}; }
    TPoint operator-(TPoint o) const { return {x - o.x, y - o.y}; }
};

struct TRect {
    TPoint a;
    TPoint b;

    TRect() = default;
    TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
    TRect(TPoint pa, TPoint pb) : a(pa), b(pb) {}

    int Width() const { return b.x - a.x; }
    int Height() const { return b.y - a.y; }
    bool Empty() const { return a.x >= b.x || a.y >= b.y; }
    bool Contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }

    TRect Moved(int dx, int dy) const { return {a.x + dx, a.y + dy, b.x + dx, b.y + dy}; }
    TRect Grown(int dx, int dy) const { return {a.x - dx, a.y - dy, b.x + dx, b.y + dy}; }
    TRect Intersect(const TRect& r) const {
        TRect t{a.x > r.a.x ? a.x : r.a.x, a.y > r.a.y ? a.y : r.a.y, b.x < r.b.x ? b.x : r.b.x,
                b.y < r.b.y ? b.y : r.b.y};
        if (t.Empty())
            return TRect{t.a, t.a};
        return t;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};
