#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tween/ColorTweens.h"
#include "game/Animations/ISpriteElement.h"

namespace game {

// A sprite-animation frame over the widget W (a UI image, a sprite renderer) of its own
// object; an adapter added at run time brings one. Enabled/SetEnabled switch the widget, not
// this component. Without the widget every call throws MissingObjectError.
template <class W> class SpriteElementAdapter : public engine::Component, public ISpriteElement {
  public:
    engine::Color Color() const override { return Widget().GetColor(); }
    void SetColor(const engine::Color& color) override { Widget().SetColor(color); }
    bool Enabled() const override { return Widget().Enabled(); }
    void SetEnabled(bool enabled) override { Widget().SetEnabled(enabled); }
    std::shared_ptr<engine::Sprite> Sprite() const override { return Widget().GetSprite(); }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) override { Widget().SetSprite(std::move(sprite)); }
    engine::TweenHandle DOFade(float targetAlpha, float duration) override {
        return engine::tween::Fade(GetWorld().Tweens(), Widget(), targetAlpha, duration);
    }

  protected:
    // Names for the error: the adapter's and its widget's component names.
    SpriteElementAdapter(const char* adapterName, const char* widgetName)
        : _adapterName(adapterName), _widgetName(widgetName) {}

    void Awake() override { _widget = engine::Ref<W>(GetComponent<W>()); }

  private:
    W& Widget() const {
        // A frame may be driven before it was created (an object still inactive): look it up then.
        if (!_widget)
            _widget = engine::Ref<W>(GetComponent<W>());
        if (!_widget)
            throw engine::MissingObjectError(std::string(_adapterName) + " '" + Owner().Path() + "': no " +
                                             _widgetName + " on its object");
        return *_widget;
    }

    const char* _adapterName;
    const char* _widgetName;
    mutable engine::Ref<W> _widget;
};

} // namespace game
