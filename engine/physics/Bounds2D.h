/*
 * An axis-aligned box stored as centre and half-sizes, with its corners worked out on demand.
 */
#pragma once
#include "engine/math/Vec.h"

namespace engine {

// An axis-aligned rectangle in world units: centre and half-sizes.
struct Bounds2D {
    Vec2 center{};
    Vec2 extents{};

    static constexpr Bounds2D FromMinMax(Vec2 min, Vec2 max) {
        // Corners (0, 0) and (4, 2) give centre (2, 1) and extents (2, 1). Swapped corners give
        // negative extents, and Contains then matches no point.
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    constexpr Vec2 Min() const { return center - extents; }
    constexpr Vec2 Max() const { return center + extents; }
    constexpr Vec2 Size() const { return extents * 2.0f; }
    // Edges count as inside.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
    constexpr bool Overlaps(const Bounds2D& o) const {
        // Boxes that only touch at an edge count as overlapping.
        return Min().x <= o.Max().x && o.Min().x <= Max().x && Min().y <= o.Max().y && o.Min().y <= Max().y;
    }
    constexpr bool operator==(const Bounds2D&) const = default;
};

} // namespace engine
