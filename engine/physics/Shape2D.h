#pragma once
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Vec.h"
#include "engine/physics/ShapeKind.h"
#include "engine/physics/WorldShape2D.h"

namespace engine {

// A collider's shape as its component stores it: in the object's local space, moved by
// an offset. ToWorld places it under the object's local-to-world map (translation,
// rotation about z, scale); a circle's radius grows with the larger of the two scales.
class Shape2D {
  public:
    Shape2D() = default; // a 1 x 1 box

    static Shape2D Box(Vec2 size, Vec2 offset = {});
    static Shape2D Circle(float radius, Vec2 offset = {});
    // A simple polygon, convex or concave, in local units (before the offset).
    static Shape2D Polygon(std::vector<Vec2> points, Vec2 offset = {});

    ShapeKind Kind() const { return _kind; }
    Vec2 Size() const { return _size; }
    float Radius() const { return _radius; }
    const std::vector<Vec2>& Points() const { return _points; }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    bool IsConvex() const { return _convex; }

    WorldShape2D ToWorld(const Affine2& localToWorld) const;
    // The same into an existing shape, reusing its storage (no allocation once warm).
    void ToWorld(const Affine2& localToWorld, WorldShape2D& out) const;

  private:
    ShapeKind _kind = ShapeKind::Box;
    Vec2 _size{1, 1};
    float _radius = 0.5f;
    std::vector<Vec2> _points;
    Vec2 _offset{};
    bool _convex = true;
};

} // namespace engine
