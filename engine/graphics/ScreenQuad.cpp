#include "engine/graphics/ScreenQuad.h"

#include <cmath>

#include "engine/graphics/Camera.h"

namespace engine {

Vec2 ScreenQuad::ToScreen(Vec2 planePoint, const Camera* camera) {
    return camera ? camera->WorldToScreenPoint(Vec3(planePoint)).XY() : planePoint;
}

ScreenQuad ScreenQuad::Place(const Affine2& localToPlane, Vec2 localCentre, Vec2 localSize,
                             const Camera* camera) {
    // The rect's own axes, one local unit long, as they land on screen.
    const Vec2 down = camera ? Vec2{0, -1} : Vec2{0, 1};
    const Vec2 centre = ToScreen(localToPlane.Apply(localCentre), camera);
    const Vec2 ex = ToScreen(localToPlane.Apply(localCentre + Vec2{1, 0}), camera) - centre;
    const Vec2 ey = ToScreen(localToPlane.Apply(localCentre + down), camera) - centre;
    ScreenQuad quad;
    quad.centre = centre;
    quad.scale = {ex.Length(), ey.Length()};
    quad.size = {std::abs(localSize.x) * quad.scale.x, std::abs(localSize.y) * quad.scale.y};
    // On a y-down screen an unmirrored rect keeps x-then-down turning clockwise.
    quad.mirrored = Cross(ex, ey) < 0;
    const Vec2 across = quad.mirrored ? Vec2{-ex.x, -ex.y} : ex;
    quad.rotation = std::atan2(across.y, across.x) / DegToRad;
    return quad;
}

} // namespace engine
