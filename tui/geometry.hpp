#pragma once

#include <algorithm>

namespace yal::tui {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

// A rectangle of cells: a is the top-left corner, b the corner just past the bottom right.
struct Rect {
    Point a;
    Point b;

    Rect() = default;
    Rect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
    Rect(Point topLeft, Point bottomRight) : a(topLeft), b(bottomRight) {}

    int Width() const { return b.x - a.x; }
    int Height() const { return b.y - a.y; }
    // An inverted rectangle counts as empty too, so test this before relying on Width or Height,
    // which can be negative.
    bool Empty() const { return a.x >= b.x || a.y >= b.y; }
    bool Contains(Point p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
    Rect& Move(int dx, int dy) {
        a.x += dx; a.y += dy; b.x += dx; b.y += dy;
        return *this;
    }
    // Moves both edges outwards, so the width changes by 2 * dx; negative values shrink it.
    Rect& Grow(int dx, int dy) {
        a.x -= dx; a.y -= dy; b.x += dx; b.y += dy;
        return *this;
    }
    // Disjoint rectangles give an inverted result, which Empty reports: columns 0 to 5 and 8 to 10
    // yield a.x = 8, b.x = 5.
    Rect Intersect(const Rect& r) const {
        return Rect(std::max(a.x, r.a.x), std::max(a.y, r.a.y), std::min(b.x, r.b.x),
                    std::min(b.y, r.b.y));
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The place nearest to bounds that lies inside an area of the given size; a view larger
// than the area keeps its top-left corner at the area's.
inline Rect MovedInside(Rect bounds, Point area) {
    int dx = std::max(std::min(0, area.x - bounds.b.x), -bounds.a.x);
    int dy = std::max(std::min(0, area.y - bounds.b.y), -bounds.a.y);
    return bounds.Move(dx, dy);
}

}  // namespace yal::tui
