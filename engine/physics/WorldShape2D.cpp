/*
 * Factories build each shape and the queries then branch on its kind. Circles are answered from
 * centre and radius alone, boxes and polygons from their corner list. Convexity is settled when
 * the shape is built and handed to the geometry helpers with the points.
 */
#include "engine/physics/WorldShape2D.h"

#include <algorithm>

#include "engine/physics/Geometry2D.h"

namespace engine {

WorldShape2D WorldShape2D::Circle(Vec2 center, float radius) {
    WorldShape2D s;
    s._kind = ShapeKind::Circle;
    s._center = center;
    s._radius = radius;
    s._convex = true;
    return s;
}

WorldShape2D WorldShape2D::Box(Vec2 c0, Vec2 c1, Vec2 c2, Vec2 c3) {
    WorldShape2D s;
    s._kind = ShapeKind::Box;
    s._points = {c0, c1, c2, c3};
    s._convex = true;
    return s;
}

WorldShape2D WorldShape2D::Polygon(std::vector<Vec2> points) {
    WorldShape2D s;
    s._kind = ShapeKind::Polygon;
    // Convexity must be read before the next line moves the points away.
    s._convex = geometry::IsConvex(points);
    s._points = std::move(points);
    return s;
}

bool WorldShape2D::Contains(Vec2 p) const {
    switch (_kind) {
    case ShapeKind::Circle: {
        const Vec2 d = p - _center;
        // Squaring hides the sign: a radius of -2 would pass as 4, so negative radii are refused
        // first. Radius 0 holds just its centre.
        return _radius >= 0 && Dot(d, d) <= _radius * _radius;
    }
    case ShapeKind::Box:
        return geometry::PointInConvex(p, _points);
    case ShapeKind::Polygon:
        return geometry::PointInPolygonEvenOdd(p, _points);
    }
    return false;
}

Bounds2D WorldShape2D::Bounds() const {
    if (_kind == ShapeKind::Circle)
        return {_center, {_radius, _radius}};
    if (_points.empty())
        return {};
    Vec2 lo = _points[0], hi = _points[0];
    for (const Vec2 p : _points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Bounds2D::FromMinMax(lo, hi);
}

bool WorldShape2D::Overlaps(const WorldShape2D& o) const {
    const bool circle = _kind == ShapeKind::Circle, otherCircle = o._kind == ShapeKind::Circle;
    if (circle && otherCircle) {
        // Radii -1 and 3 would otherwise add up to a reach of 2.
        if (_radius < 0 || o._radius < 0)
            return false;
        const Vec2 d = o._center - _center;
        const float r = _radius + o._radius;
        // Radii 2 and 3 with centres 5 apart compare 25 <= 25, so touching counts.
        return Dot(d, d) <= r * r;
    }
    if (circle)
        return geometry::CirclePolygonOverlap(_center, _radius, o._points, o._convex);
    // The helper takes the circle first, so the two shapes swap places.
    if (otherCircle)
        return geometry::CirclePolygonOverlap(o._center, o._radius, _points, _convex);
    return geometry::PolygonsOverlap(_points, _convex, o._points, o._convex);
}

} // namespace engine
