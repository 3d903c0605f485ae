/*
 * Fades a CanvasGroup's alpha back and forth while the component is enabled: enabling starts the
 * looping tween, disabling kills it.
 */
#include "engine/ui/samples/TweenAlphaLoop.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "engine/tween/ColorTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void TweenAlphaLoop::OnEnable() {
    CanvasGroup* group = GetComponent<CanvasGroup>();
    if (!group) {
        Log::Error("TweenAlphaLoop on '" + Owner().Path() + "' needs a CanvasGroup on the same object");
        return;
    }
    _tween = tween::FadeAlpha(GetWorld().Tweens(), *group, _to, _duration);
    // Yoyo plays every second pass backwards, so the alpha eases back instead of jumping to its
    // start.
    _tween.SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
}

// Also reached after an OnEnable that found no CanvasGroup and so started no tween.
void TweenAlphaLoop::OnDisable() {
    _tween.Kill();
}

void TweenAlphaLoop::Fields(FieldVisitor& v) {
    Field(v, "to", _to);
    Field(v, "duration", _duration);
}

} // namespace engine
