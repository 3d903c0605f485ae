/*
 * Finds the screen point of an object by one of two routes. A UI object goes from its rect's
 * corners through its canvas's plane camera; another object goes from a world point through the
 * main camera.
 */
#include "engine/ui/ScreenPoint.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/ScreenQuad.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vec2> ScreenPoint::Of(const GameObject& object) {
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        const Canvas* canvas = rt->GetCanvas();
        const Camera* camera = canvas ? canvas->PlaneCamera() : nullptr;
        // Only a world-space canvas needs a camera here; otherwise a null camera is passed on to
        // ToScreen.
        if (canvas && !canvas->IsScreenSpace() && !camera)
            return std::nullopt;
        Vec3 corners[4];
        rt->GetWorldCorners(corners);
        // Opposite corners average to the centre even when the rect is turned: (10, 20) and (110,
        // 60) give (60, 40).
        const Vec2 centre = (corners[0].XY() + corners[2].XY()) * 0.5f;
        return ScreenQuad::ToScreen(centre, camera);
    }
    const Camera* camera = Camera::Main(object.GetWorld());
    if (!camera)
        return std::nullopt;
    const Collider2D* collider = object.GetComponent<Collider2D>();
    const Vec3 position = object.GetTransform().Position();
    // The bounds' centre is 2D, so the depth comes from the Transform.
    const Vec3 point = collider ? Vec3(collider->Bounds().center, position.z) : position;
    return camera->WorldToScreenPoint(point).XY();
}

} // namespace engine
