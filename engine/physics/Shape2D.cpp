/*
 * Builds local shapes through the factories and maps them to world space, boxes and polygons as
 * corner points and circles as a centre and radius. Convexity is worked out once, when the polygon
 * is made, and only copied afterwards.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Geometry2D.h"

namespace engine {

Shape2D Shape2D::Box(Vec2 size, Vec2 offset) {
    Shape2D s;
    s._kind = ShapeKind::Box;
    s._size = size;
    s._offset = offset;
    return s;
}

Shape2D Shape2D::Circle(float radius, Vec2 offset) {
    Shape2D s;
    s._kind = ShapeKind::Circle;
    s._radius = radius;
    s._offset = offset;
    return s;
}

Shape2D Shape2D::Polygon(std::vector<Vec2> points, Vec2 offset) {
    Shape2D s;
    s._kind = ShapeKind::Polygon;
    // Must come before the move on the next line, which takes the points away.
    s._convex = geometry::IsConvex(points);
    s._points = std::move(points);
    s._offset = offset;
    return s;
}

WorldShape2D Shape2D::ToWorld(const Affine2& localToWorld) const {
    WorldShape2D out;
    ToWorld(localToWorld, out);
    return out;
}

void Shape2D::ToWorld(const Affine2& m, WorldShape2D& out) const {
    out._kind = _kind;
    out._convex = _convex;
    // Clearing keeps the capacity, and the resets leave nothing of an earlier kind behind in a
    // reused shape.
    out._points.clear();
    out._center = {};
    out._radius = 0;
    switch (_kind) {
    case ShapeKind::Circle: {
        // Lengths of the mapped x and y axes; a = 3, b = 4, c = 0, d = 2 gives 5 and 2, so radius
        // 1 becomes 5.
        const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        out._center = m.Apply(_offset);
        out._radius = _radius * std::max(sx, sy);
        break;
    }
    case ShapeKind::Box: {
        const Vec2 h = _size * 0.5f;
        for (const Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
            out._points.push_back(m.Apply(corner + _offset));
        break;
    }
    case ShapeKind::Polygon:
        for (const Vec2 p : _points)
            out._points.push_back(m.Apply(p + _offset));
        break;
    }
}

} // namespace engine
