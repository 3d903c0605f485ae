#include "game/UI/Game/Buttons/LoupeButton.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/CameraTweens.h"
#include "engine/ui/Image.h"

namespace game {

void LoupeButton::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_icon", _icon);
    engine::Field(v, "_onIcon", _onIcon);
    engine::Field(v, "_offIcon", _offIcon);
    engine::Field(v, "_plusSize", _plusSize);
    engine::Field(v, "_minusSize", _minusSize);
    engine::Field(v, "_durationCamera", _durationCamera);
}

void LoupeButton::Awake() {
    ButtonView::Awake();
    _camera = engine::Camera::Main(GetWorld());
}

void LoupeButton::OnClick() {
    const bool wasActive = _isActive;
    _isActive = !_isActive;
    if (!wasActive)
        OnPlus();
    else
        OnMinus();
}

void LoupeButton::OnPlus() {
    Zoom(_offIcon, _plusSize);
}

void LoupeButton::OnMinus() {
    Zoom(_onIcon, _minusSize);
}

void LoupeButton::Zoom(const std::shared_ptr<engine::Sprite>& icon, float size) {
    if (!_icon)
        throw engine::MissingObjectError("LoupeButton on '" + Owner().Path() + "': _icon is not set");
    _icon->SetSprite(icon);
    // The engine only finds a camera already created, so one created after this button is
    // looked up at the first click instead.
    if (!_camera)
        _camera = engine::Camera::Main(GetWorld());
    if (!_camera)
        throw engine::MissingObjectError("LoupeButton on '" + Owner().Path() + "': no main camera");
    // No kill of a zoom under way: the newer tween simply starts from where the camera is.
    engine::tween::OrthoSize(GetWorld().Tweens(), *_camera, size, _durationCamera);
}

} // namespace game
