#pragma once
#include <iterator>

#include "engine/math/Vec.h"

namespace engine {

// An axis-aligned rect: its minimum corner and its size (top-left on screen-space canvases).
struct Rect {
    Vec2 min;
    Vec2 size;

    constexpr Vec2 Max() const { return min + size; }
    constexpr Vec2 Centre() const { return min + size * 0.5f; }
    // Edges count as inside.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    constexpr bool Empty() const { return size.x <= 0 || size.y <= 0; }
    // The part both rects cover; an empty rect (zero size) when they do not overlap.
    constexpr Rect Overlap(const Rect& other) const {
        const Vec2 lo{min.x > other.min.x ? min.x : other.min.x, min.y > other.min.y ? min.y : other.min.y};
        const Vec2 a = Max(), b = other.Max();
        const Vec2 hi{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
        if (hi.x <= lo.x || hi.y <= lo.y)
            return {lo, {0, 0}};
        return {lo, hi - lo};
    }
    // The smallest rect holding every point of a non-empty list.
    template <class Points> static constexpr Rect Around(const Points& points) {
        auto it = std::begin(points);
        Vec2 lo = *it, hi = lo;
        for (; it != std::end(points); ++it) {
            lo = {it->x < lo.x ? it->x : lo.x, it->y < lo.y ? it->y : lo.y};
            hi = {it->x > hi.x ? it->x : hi.x, it->y > hi.y ? it->y : hi.y};
        }
        return {lo, hi - lo};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
