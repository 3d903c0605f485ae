/*
 * Lets a sprite animation drive the engine::SpriteRenderer on its own object as one of its frames.
 * Every forwarded call reaches the renderer through a single accessor, which looks it up on demand
 * and remembers it. Fades run on the world's tween runner, and the caller gets the handle to place
 * in its sequence.
 */
#include "game/Animations/SpriteRendererAdapter.h"

#include "engine/core/Errors.h"
#include "engine/scene/World.h"
#include "engine/tween/ColorTweens.h"

namespace game {

void SpriteRendererAdapter::Awake() {
    _spriteRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

// Const, yet it may fill _spriteRenderer: the reference is only a cache, and an empty one is
// looked up again on the next call.
engine::SpriteRenderer& SpriteRendererAdapter::Renderer() const {
    // A frame may be driven before it was created (an object still inactive): look it up then.
    if (!_spriteRenderer)
        _spriteRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    // Throwing here lets the forwarding methods use the reference without checks of their own.
    if (!_spriteRenderer)
        throw engine::MissingObjectError("SpriteRendererAdapter '" + Owner().Path() +
                                         "': no SpriteRenderer on its object");
    return *_spriteRenderer;
}

engine::Color SpriteRendererAdapter::Color() const {
    return Renderer().GetColor();
}

void SpriteRendererAdapter::SetColor(const engine::Color& color) {
    Renderer().SetColor(color);
}

bool SpriteRendererAdapter::Enabled() const {
    return Renderer().Enabled();
}

void SpriteRendererAdapter::SetEnabled(bool enabled) {
    Renderer().SetEnabled(enabled);
}

std::shared_ptr<engine::Sprite> SpriteRendererAdapter::Sprite() const {
    return Renderer().GetSprite();
}

void SpriteRendererAdapter::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    Renderer().SetSprite(std::move(sprite));
}

engine::TweenHandle SpriteRendererAdapter::DOFade(float targetAlpha, float duration) {
    return engine::tween::Fade(GetWorld().Tweens(), Renderer(), targetAlpha, duration);
}

} // namespace game
