#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

// A settings toggle's picture: two icons cross-faded over `_fadeDuration` seconds of game time,
// the one that stands for the shown state to full opacity, the other to `_fadeAlpha`. A new
// cross-fade does not stop one that runs. Missing icons throw MissingObjectError.
class ToogleButtonView : public engine::Component {
  public:
    void ChangeVisual(bool isActive);
    void On();
    void Off();

    bool IsActive() const { return _isActive; }

    void Fields(engine::FieldVisitor& v) override;

  private:
    void CrossFade(engine::Image& shown, engine::Image& faded);
    engine::Image& Icon(const engine::Ref<engine::Image>& icon, const char* name) const;

    engine::Ref<engine::Image> _onIcon;
    engine::Ref<engine::Image> _offIcon;
    float _fadeDuration = 1.0f;
    float _fadeAlpha = 0.03f;
    bool _isActive = false;
};

} // namespace game
