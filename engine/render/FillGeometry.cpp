/*
 * Turns a fill's method, origin and amount into shapes within the unit square. Linear fills become
 * a cropped rect; radial fills become an outline whose points are found by sweeping a direction
 * around the centre and projecting it onto the square's edge.
 */
#include "engine/render/FillGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr Vec2 Centre{0.5f, 0.5f};

Vec2 OriginDirection(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Left:
        return {-1, 0};
    case FillOrigin::Right:
        return {1, 0};
    case FillOrigin::Top:
        return {0, -1};
    case FillOrigin::Bottom:
        break;
    }
    return {0, 1};
}

// With y pointing down, a positive angle turns clockwise on screen.
Vec2 Rotate(Vec2 v, float degrees) {
    const float r = degrees * DegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Scales the direction until its longer component reaches 0.5, which puts the point on an edge:
// (0.6, 0.8) has reach 0.8 and lands at (0.875, 1). The direction must not be zero.
Vec2 BoundaryPoint(Vec2 direction) {
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    return Centre + direction * (0.5f / reach);
}

// Degrees from `from` to `to`, measured in the fill's own direction of travel. atan2 gives a
// signed angle, so -90 becomes 270 and corners can be sorted by when the sweep meets them.
float SweepAngle(Vec2 from, Vec2 to, float sign) {
    float degrees = std::atan2(Cross(from, to), Dot(from, to)) / DegToRad * sign;
    if (degrees < 0)
        degrees += 360;
    return degrees;
}

} // namespace

// An amount of 0.25 from the right gives x0 = 0.75; an amount of 0 gives a rect of no width or
// height, which Empty() reports.
UnitRect FillGeometry::LinearVisible(const ImageFill& fill) {
    const float a = Clamp01(fill.amount);
    UnitRect r;
    if (fill.method == FillMethod::Horizontal) {
        if (fill.origin == FillOrigin::Right)
            r.x0 = 1 - a;
        else
            r.x1 = a;
    } else if (fill.method == FillMethod::Vertical) {
        if (fill.origin == FillOrigin::Top)
            r.y1 = a;
        else
            r.y0 = 1 - a;
    }
    return r;
}

Vec2 FillGeometry::ToTexture(Vec2 unitPoint, bool flipX, bool flipY) {
    return {flipX ? 1 - unitPoint.x : unitPoint.x, flipY ? 1 - unitPoint.y : unitPoint.y};
}

void FillGeometry::RadialOutline(const ImageFill& fill, std::vector<Vec2>& out) {
    out.clear();
    const float sweep = Clamp01(fill.amount) * 360;
    if (sweep <= 0)
        return;
    const float sign = fill.clockwise ? 1.0f : -1.0f;
    const Vec2 start = OriginDirection(fill.origin);

    struct Corner {
        float angle;
        Vec2 point;
    };
    std::array<Corner, 4> corners{{{0, {0, 0}}, {0, {1, 0}}, {0, {1, 1}}, {0, {0, 1}}}};
    for (Corner& c : corners)
        c.angle = SweepAngle(start, c.point - Centre, sign);
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.angle < b.angle; });

    // For a clockwise quarter from the bottom, the sweep is 90 degrees: it starts at (0.5, 1),
    // passes corner (0, 1) at 45 degrees and ends at about (0, 0.5). Without the corner, the fan
    // would cut straight across it.
    out.push_back(BoundaryPoint(start));
    for (const Corner& c : corners)
        if (c.angle > 0 && c.angle < sweep)
            out.push_back(c.point);
    out.push_back(BoundaryPoint(Rotate(start, sign * sweep)));
}

} // namespace engine
