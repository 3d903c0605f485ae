#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/events/IPointerClickHandler.h"

namespace game {

// Leftover: hears taps on its object and ignores them. Distort is for trying by hand.
class SpriteDistorter : public engine::Component, public engine::IPointerClickHandler {
  public:
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    // Two endless yoyo loops on the own transform: local scale x to targetScaleX (1 s, in-out
    // sine) and rotation to (0, 0, angleZ) degrees (1 s, default ease).
    void Distort(float targetScaleX, float angleZ);
};

} // namespace game
