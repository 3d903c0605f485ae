/*
 * Converts between canvas pixels and world units, and finds the camera that draws a world. The two
 * conversions share PixelsPerUnit and Turn and undo each other, so a change to one needs its
 * counterpart in the other.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Fields.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A zero or negative size would divide by zero; the view then shrinks to a point instead.
constexpr float MinimumSize = 1e-6f;

// Turns counterclockwise with y up: (1, 0) by 90 degrees gives (0, 1).
Vec2 Turn(Vec2 v, float degrees) {
    const float r = degrees * DegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Depth first, the object before its children. An inactive object ends the search of its whole
// branch.
Camera* FindIn(const GameObject& object, bool flaggedOnly) {
    if (!object.ActiveInHierarchy())
        return nullptr;
    if (Camera* c = object.GetComponent<Camera>();
        c && c->IsActiveAndEnabled() && (!flaggedOnly || c->IsMainCamera()))
        return c;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (Camera* c = FindIn(*object.Child(i), flaggedOnly))
            return c;
    return nullptr;
}

Camera* FindIn(const Scene& scene, bool flaggedOnly) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (Camera* c = FindIn(*scene.Root(i), flaggedOnly))
            return c;
    return nullptr;
}

} // namespace

float Camera::PixelsPerUnit() const {
    // A screen 1000 pixels high with size 5 shows 10 units, so 100 pixels per unit.
    return Screen::Height / (2 * std::max(_orthographicSize, MinimumSize));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Transform& t = GetTransform();
    const Vec3 eye = t.Position();
    const float unitsPerPixel = 1 / PixelsPerUnit();
    // Distance from the screen's centre, already y-up, so it can be turned with the camera and
    // added to the eye.
    const Vec2 offset{(screen.x - Screen::Width / 2) * unitsPerPixel,
                      (Screen::Height / 2 - screen.y) * unitsPerPixel};
    const Vec2 world = eye.XY() + Turn(offset, t.RotationZ());
    return {world.x, world.y, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Transform& t = GetTransform();
    const Vec3 eye = t.Position();
    const Vec2 offset = Turn(world.XY() - eye.XY(), -t.RotationZ()) * PixelsPerUnit();
    return {Screen::Width / 2 + offset.x, Screen::Height / 2 - offset.y, world.z - eye.z};
}

Camera* Camera::Main(World& world) {
    // The flagged pass covers both scenes first, so a flagged camera in the persistent scene beats
    // an unflagged one in the active scene.
    for (bool flaggedOnly : {true, false}) {
        if (Camera* c = FindIn(world.ActiveScene(), flaggedOnly))
            return c;
        if (Camera* c = FindIn(world.PersistentScene(), flaggedOnly))
            return c;
    }
    return nullptr;
}

void Camera::Fields(FieldVisitor& v) {
    Field(v, "orthographicSize", _orthographicSize);
    Field(v, "backgroundColor", _backgroundColor);
    Field(v, "mainCamera", _mainCamera);
}

} // namespace engine
