#pragma once
#include <memory>

#include "engine/scene/Ref.h"
#include "game/UI/ButtonView.h"

namespace engine {
class Camera;
class Image;
class Sprite;
} // namespace engine

namespace game {

// The zoom button: each click flips between zoomed in (`_plusSize`, picture `_offIcon`) and
// zoomed out (`_minusSize`, picture `_onIcon`), tweening the main camera's orthographic size
// over `_durationCamera` seconds of scaled time. Play starts zoomed out; before the first click
// neither the camera nor the picture is touched, so the scene's camera size must be `_minusSize`.
// A new click does not stop a zoom under way. The main camera is fetched when the button is
// created, or at a click if none was there yet; without one a click throws MissingObjectError.
class LoupeButton : public ButtonView {
  public:
    void OnClick() override;

    // True while zoomed in.
    bool IsActive() const { return _isActive; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    // Fetches the scene's main camera, if it is already created.
    void Awake() override;

  private:
    void OnPlus();
    void OnMinus();
    void Zoom(const std::shared_ptr<engine::Sprite>& icon, float size);

    engine::Ref<engine::Image> _icon;
    std::shared_ptr<engine::Sprite> _onIcon;
    std::shared_ptr<engine::Sprite> _offIcon;
    float _plusSize = 11;
    float _minusSize = 13;
    float _durationCamera = 0.2f;
    engine::Ref<engine::Camera> _camera;
    bool _isActive = false;
};

} // namespace game
