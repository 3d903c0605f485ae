#pragma once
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
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
