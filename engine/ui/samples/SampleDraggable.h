#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/IDragHandler.h"
#include "engine/ui/events/IPointerDownHandler.h"
#include "engine/ui/events/IPointerUpHandler.h"

namespace engine {

// Sample scenes' draggable world object: a press on its collider picks it up and it follows the
// touch through the main camera until the release, keeping the point where it was grabbed under
// the finger and its own depth. Needs a collider for the press to find it (and a Rigidbody2D for
// still triggers to notice it). Nothing moves while the world has no camera.
class SampleDraggable final : public Component,
                              public IPointerDownHandler,
                              public IDragHandler,
                              public IPointerUpHandler {
  public:
    bool Dragging() const { return _dragging; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

  protected:
    void OnDisable() override { _dragging = false; }

  private:
    // False while no camera shows the world.
    bool TouchInWorld(Vec2 screen, Vec3& world) const;
    void MoveTo(Vec2 screen);

    Vec3 _grabOffset{};
    bool _dragging = false;
};

} // namespace engine
