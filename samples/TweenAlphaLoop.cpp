/*
 * Starts an endless fade when the component is enabled and kills it when disabled, with the tween
 * handle as the link between the two.
 */
#include "samples/TweenAlphaLoop.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "engine/tween/ColorTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace samples {

void TweenAlphaLoop::OnEnable() {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) {
        engine::Log::Error("TweenAlphaLoop on '" + Owner().Path() +
                           "' needs a CanvasGroup on the same object");
        return;
    }
    _tween = engine::tween::FadeAlpha(GetWorld().Tweens(), *group, _to, _duration);
    // -1 means no last loop. Yoyo runs every second pass backwards, so the alpha swings between
    // its starting value and _to without a jump.
    _tween.SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
}

void TweenAlphaLoop::OnDisable() {
    _tween.Kill();
}

void TweenAlphaLoop::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "to", _to);
    engine::Field(v, "duration", _duration);
}

} // namespace samples
