/*
 * Swings the object's x scale and z rotation back and forth with two tweens on the world's runner;
 * only a call to Distort starts them, a click does not.
 */
#include "game/Game/FX/SpriteDistorter.h"

#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"

namespace game {

namespace {

// Seconds for one direction, shared by both tweens: there and back takes 2 s.
constexpr float DistortDuration = 1.0f;

} // namespace

void SpriteDistorter::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
}

void SpriteDistorter::Distort(float targetScaleX, float angleZ) {
    engine::TweenRunner& tweens = GetWorld().Tweens();
    engine::Transform& self = GetTransform();
    engine::tween::ScaleX(tweens, self, targetScaleX, DistortDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    engine::tween::RotateZ(tweens, self, angleZ, DistortDuration).SetLoops(-1, engine::LoopType::Yoyo);
}

} // namespace game
