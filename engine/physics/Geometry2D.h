#pragma once
#include <span>

#include "engine/math/Vec.h"

// Exact 2D tests on points, segments and polygons (points in order, either winding,
// last joined to first). Contact counts as overlap everywhere except in the even-odd
// point test, where a point on an edge may fall either side.
namespace engine::geometry {

// > 0 when c lies left of a->b, < 0 right, 0 on the line.
constexpr float Orientation(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - a);
}

bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
float DistanceSquaredToSegment(Vec2 p, Vec2 a, Vec2 b);

// Shoelace area; positive for counter-clockwise points.
float SignedArea(std::span<const Vec2> polygon);
// Convex and simple; collinear points allowed. Fewer than 3 points is not convex.
bool IsConvex(std::span<const Vec2> polygon);

bool PointInPolygonEvenOdd(Vec2 p, std::span<const Vec2> polygon);
// For convex polygons; edges count as inside.
bool PointInConvex(Vec2 p, std::span<const Vec2> polygon);

// Separating axes; both polygons convex.
bool ConvexPolygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b);
// Any simple polygons: crossing edges, or one inside the other.
bool PolygonsOverlap(std::span<const Vec2> a, bool aConvex, std::span<const Vec2> b, bool bConvex);
bool CirclePolygonOverlap(Vec2 center, float radius, std::span<const Vec2> polygon, bool convex);

} // namespace engine::geometry
