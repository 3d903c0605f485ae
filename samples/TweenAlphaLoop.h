#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace samples {

// The sample scene's pulse: fades the CanvasGroup on its object to "to" and back, endlessly,
// each way taking "duration" seconds, while enabled. Data fields: "to", "duration".
class TweenAlphaLoop final : public engine::Component {
  public:
    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float _to = 0.25f;
    float _duration = 1;
    engine::TweenHandle _tween;
};

} // namespace samples
