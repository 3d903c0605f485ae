/*
 * Answers overlap questions from two basic measures: which side of a line a point lies on, and how
 * far points reach along an axis. Convex pairs go through HasSeparatingAxis, other pairs compare
 * every edge with every edge and then test one point of each for containment, and circles use the
 * distance to each edge. The functions keep no state, and wrap the last point to the first with a
 * modulo that runs only inside loops over a non-empty polygon.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry {
namespace {

constexpr float Pi = 3.14159265358979323846f;

// Gives -1, 0 or 1, so that sides can be compared with == whatever their magnitude. There is no
// tolerance: only an exact 0 counts as on the line.
int Sign(float v) {
    return (v > 0) - (v < 0);
}

// c lies on segment a-b, given that the three points are collinear.
bool WithinBox(Vec2 a, Vec2 b, Vec2 c) {
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

// Reads polygon[0] to seed the range, so the polygon must not be empty; the callers turn away
// fewer than 3 points first.
void Project(std::span<const Vec2> polygon, Vec2 axis, float& lo, float& hi) {
    lo = hi = Dot(polygon[0], axis);
    for (const Vec2 p : polygon) {
        const float d = Dot(p, axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

// True when some edge normal of `edges` separates the two polygons.
bool HasSeparatingAxis(std::span<const Vec2> edges, std::span<const Vec2> other) {
    const std::size_t n = edges.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 e = edges[(i + 1) % n] - edges[i];
        // The edge turned by 90 degrees. It is not normalised, because both polygons are projected
        // on the same axis and their ranges stretch alike.
        const Vec2 axis{-e.y, e.x};
        if (axis.x == 0 && axis.y == 0)
            continue;
        float aLo, aHi, bLo, bHi;
        Project(edges, axis, aLo, aHi);
        Project(other, axis, bLo, bHi);
        // Strict comparison lets ranges that just meet count as overlap: [0, 1] and [1, 2] do not
        // separate, [0, 1] and [1.5, 2] do.
        if (aHi < bLo || bHi < aLo)
            return true;
    }
    return false;
}

bool PointIn(Vec2 p, std::span<const Vec2> polygon, bool convex) {
    return convex ? PointInConvex(p, polygon) : PointInPolygonEvenOdd(p, polygon);
}

} // namespace

// Proper crossings have c and d on different sides of a-b, and a and b on different sides of c-d.
// Collinear or touching ends give a 0, and the box tests then decide whether that end lies within
// the other segment.
bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const int o1 = Sign(Orientation(a, b, c));
    const int o2 = Sign(Orientation(a, b, d));
    const int o3 = Sign(Orientation(c, d, a));
    const int o4 = Sign(Orientation(c, d, b));
    if (o1 != o2 && o3 != o4)
        return true;
    return (o1 == 0 && WithinBox(a, b, c)) || (o2 == 0 && WithinBox(a, b, d)) ||
           (o3 == 0 && WithinBox(c, d, a)) || (o4 == 0 && WithinBox(c, d, b));
}

float DistanceSquaredToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = Dot(ab, ab);
    // t is the place of the nearest point along a-b, clamped to the ends; a segment of zero length
    // uses a. For a = (0, 0), b = (4, 0), p = (6, 1), t is 24 / 16 = 1.5, clamped to 1, and the
    // result is 2 * 2 + 1 * 1 = 5.
    const float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const Vec2 d = p - (a + ab * t);
    return Dot(d, d);
}

float SignedArea(std::span<const Vec2> polygon) {
    const std::size_t n = polygon.size();
    float twice = 0;
    for (std::size_t i = 0; i < n; ++i)
        twice += Cross(polygon[i], polygon[(i + 1) % n]);
    return twice / 2;
}

bool IsConvex(std::span<const Vec2> polygon) {
    const std::size_t n = polygon.size();
    if (n < 3)
        return false;
    int turn = 0;
    float sweep = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 e1 = polygon[(i + 1) % n] - polygon[i];
        const Vec2 e2 = polygon[(i + 2) % n] - polygon[(i + 1) % n];
        const int s = Sign(Cross(e1, e2));
        if (s != 0) {
            if (turn != 0 && s != turn)
                return false;
            turn = s;
        }
        // Adds the signed angle between neighbouring edges. A square gives four quarter turns, 2 *
        // Pi in all, while a five-pointed star drawn in one stroke gives 4 * Pi and fails although
        // its turns all have one sign.
        sweep += std::atan2(Cross(e1, e2), Dot(e1, e2));
    }
    // All turns one way and exactly one full turn in all: a star that winds twice is not convex.
    return turn != 0 && std::fabs(std::fabs(sweep) - 2 * Pi) < 0.01f;
}

bool PointInPolygonEvenOdd(Vec2 p, std::span<const Vec2> polygon) {
    const std::size_t n = polygon.size();
    if (n < 3)
        return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // Counts the edges crossed by a ray from p towards +x. The two > tests give a shared
        // corner to just one side and skip horizontal edges, so the division never meets b.y ==
        // a.y. On the square from (0, 0) to (1, 1), the point (0, 0.5) counts as inside and (1,
        // 0.5) as outside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool PointInConvex(Vec2 p, std::span<const Vec2> polygon) {
    const std::size_t n = polygon.size();
    if (n < 3)
        return false;
    int side = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int s = Sign(Orientation(polygon[i], polygon[(i + 1) % n], p));
        // On the line of this edge, which favours neither side; the other edges decide.
        if (s == 0)
            continue;
        if (side != 0 && s != side)
            return false;
        side = s;
    }
    return true;
}

bool ConvexPolygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b) {
    if (a.size() < 3 || b.size() < 3)
        return false;
    return !HasSeparatingAxis(a, b) && !HasSeparatingAxis(b, a);
}

bool PolygonsOverlap(std::span<const Vec2> a, bool aConvex, std::span<const Vec2> b, bool bConvex) {
    if (a.size() < 3 || b.size() < 3)
        return false;
    if (aConvex && bConvex)
        return ConvexPolygonsOverlap(a, b);
    const std::size_t n = a.size(), m = b.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < m; ++j)
            if (SegmentsIntersect(a[i], a[(i + 1) % n], b[j], b[(j + 1) % m]))
                return true;
    // Boundaries apart: either one holds the other whole, or they are disjoint.
    return PointIn(a[0], b, bConvex) || PointIn(b[0], a, aConvex);
}

bool CirclePolygonOverlap(Vec2 center, float radius, std::span<const Vec2> polygon, bool convex) {
    const std::size_t n = polygon.size();
    if (n < 3 || radius < 0)
        return false;
    // Needed for a small circle deep inside the polygon, which reaches no edge.
    if (PointIn(center, polygon, convex))
        return true;
    const float r2 = radius * radius;
    for (std::size_t i = 0; i < n; ++i)
        if (DistanceSquaredToSegment(center, polygon[i], polygon[(i + 1) % n]) <= r2)
            return true;
    return false;
}

} // namespace engine::geometry
