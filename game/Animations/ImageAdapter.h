#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/Animations/ISpriteElement.h"

namespace game {

// A sprite-animation frame over the UI image of its own object (an adapter added at run time
// brings one). Enabled/SetEnabled switch the image widget, not this component. Without an
// image every call throws MissingObjectError.
class ImageAdapter : public engine::Component, public ISpriteElement {
  public:
    engine::Color Color() const override;
    void SetColor(const engine::Color& color) override;
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    std::shared_ptr<engine::Sprite> Sprite() const override;
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) override;
    engine::TweenHandle DOFade(float targetAlpha, float duration) override;

  protected:
    void Awake() override;

  private:
    engine::Image& TheImage() const;

    mutable engine::Ref<engine::Image> _image;
};

} // namespace game
