#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/IDragHandler.h"
#include "engine/ui/events/IPointerDownHandler.h"
#include "engine/ui/events/IPointerUpHandler.h"

namespace samples {

// The sample scene's draggable world object: a press on its collider picks it up and it follows
// the touch through the main camera until the release, keeping the point where it was grabbed
// under the finger and its own depth. Needs a collider for the press to find it (and a
// Rigidbody2D for still triggers to notice it). Nothing moves while the world has no camera.
class SampleDraggable final : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IDragHandler,
                              public engine::IPointerUpHandler {
  public:
    bool Dragging() const { return _dragging; }

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

  protected:
    void OnDisable() override { _dragging = false; }

  private:
    // False while no camera shows the world.
    bool TouchInWorld(engine::Vec2 screen, engine::Vec3& world) const;
    void MoveTo(engine::Vec2 screen);

    engine::Vec3 _grabOffset{};
    bool _dragging = false;
};

} // namespace samples
