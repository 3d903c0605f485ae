#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"

namespace game {

// One frame of a SpriteAnimation, over whatever draws it (a UI image, a world sprite renderer).
class ISpriteElement {
  public:
    virtual ~ISpriteElement() = default;

    // Four floats in 0..1.
    virtual engine::Color Color() const = 0;
    virtual void SetColor(const engine::Color& color) = 0;
    // Whether the frame is drawn at all (the drawing widget's switch, not its object's).
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual std::shared_ptr<engine::Sprite> Sprite() const = 0;
    virtual void SetSprite(std::shared_ptr<engine::Sprite> sprite) = 0;
    // A new, playing tween of the alpha alone, from its value when the tween starts to
    // `targetAlpha` in `duration` seconds of scaled time.
    virtual engine::TweenHandle DOFade(float targetAlpha, float duration) = 0;
};

} // namespace game
