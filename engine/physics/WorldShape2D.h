#pragma once
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ShapeKind.h"

namespace engine {

// A collider's shape placed in the world: a circle, or a polygon (a box becomes its four
// corners, a parallelogram once scaled and rotated). Boxes and circles count their edge as
// inside; polygons test points by the even-odd rule. Overlaps count touching.
class WorldShape2D {
  public:
    WorldShape2D() = default; // an empty polygon: holds and touches nothing

    static WorldShape2D Circle(Vec2 center, float radius);
    // Corners in order round the box.
    static WorldShape2D Box(Vec2 c0, Vec2 c1, Vec2 c2, Vec2 c3);
    // A simple polygon (no crossing edges), convex or concave. Fewer than 3 points is empty.
    static WorldShape2D Polygon(std::vector<Vec2> points);

    ShapeKind Kind() const { return _kind; }
    Vec2 Center() const { return _center; }                     // circles
    float Radius() const { return _radius; }                    // circles
    const std::vector<Vec2>& Points() const { return _points; } // boxes and polygons
    bool IsConvex() const { return _convex; }

    bool Contains(Vec2 point) const;
    Bounds2D Bounds() const;
    bool Overlaps(const WorldShape2D& other) const;

  private:
    friend class Shape2D;

    ShapeKind _kind = ShapeKind::Polygon;
    Vec2 _center{};
    float _radius = 0;
    std::vector<Vec2> _points;
    bool _convex = false;
};

} // namespace engine
