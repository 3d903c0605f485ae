/*
 * Forwards the calls a sprite animation makes on a frame to the engine::Image on the same object.
 * Each forwarding call goes through one lookup that keeps the reference it found, so Awake is a
 * head start rather than a precondition. Colour, switch and sprite changes act on the image
 * directly, while fades are handed to the world's tween runner.
 */
#include "game/Animations/ImageAdapter.h"

#include "engine/core/Errors.h"
#include "engine/scene/World.h"
#include "engine/tween/ColorTweens.h"

namespace game {

void ImageAdapter::Awake() {
    _image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

engine::Image& ImageAdapter::TheImage() const {
    // A frame may be driven before it was created (an object still inactive): look it up then.
    if (!_image)
        _image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    // Still empty after the fresh lookup means the object has no Image; the error carries the
    // object's path so the scene entry can be found.
    if (!_image)
        throw engine::MissingObjectError("ImageAdapter '" + Owner().Path() + "': no Image on its object");
    return *_image;
}

engine::Color ImageAdapter::Color() const {
    return TheImage().GetColor();
}

void ImageAdapter::SetColor(const engine::Color& color) {
    TheImage().SetColor(color);
}

bool ImageAdapter::Enabled() const {
    return TheImage().Enabled();
}

void ImageAdapter::SetEnabled(bool enabled) {
    TheImage().SetEnabled(enabled);
}

std::shared_ptr<engine::Sprite> ImageAdapter::Sprite() const {
    return TheImage().GetSprite();
}

void ImageAdapter::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    TheImage().SetSprite(std::move(sprite));
}

engine::TweenHandle ImageAdapter::DOFade(float targetAlpha, float duration) {
    return engine::tween::Fade(GetWorld().Tweens(), TheImage(), targetAlpha, duration);
}

} // namespace game
