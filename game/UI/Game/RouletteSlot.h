#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

// One slot of the roulette row: its area on screen and the whole-number multiplier it offers.
// Data fields: "_rectTransform", "_value".
class RouletteSlot : public engine::Component {
  public:
    int Value() const { return _value; }
    // The slot's area; nullptr when the data set none.
    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Ref<engine::RectTransform> _rectTransform;
    int _value = 0;
};

} // namespace game
