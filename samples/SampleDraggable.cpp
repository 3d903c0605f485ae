#include "samples/SampleDraggable.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace samples {

using engine::Vec2;
using engine::Vec3;

bool SampleDraggable::TouchInWorld(Vec2 screen, Vec3& world) const {
    const engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera)
        return false;
    // The depth in front of the camera that lands on the object's own plane.
    const float depth = GetTransform().Position().z - camera->GetTransform().Position().z;
    world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    return true;
}

void SampleDraggable::OnPointerDown(const engine::PointerEventData& eventData) {
    Vec3 touch;
    if (!TouchInWorld(eventData.position, touch))
        return;
    _grabOffset = GetTransform().Position() - touch;
    _dragging = true;
}

void SampleDraggable::MoveTo(Vec2 screen) {
    Vec3 touch;
    if (_dragging && TouchInWorld(screen, touch))
        GetTransform().SetPosition(touch + _grabOffset);
}

void SampleDraggable::OnDrag(const engine::PointerEventData& eventData) {
    MoveTo(eventData.position);
}

void SampleDraggable::OnPointerUp(const engine::PointerEventData& eventData) {
    // A release frame never drags, so the drop point is taken here.
    MoveTo(eventData.position);
    _dragging = false;
}

} // namespace samples
