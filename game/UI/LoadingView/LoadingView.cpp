#include "game/UI/LoadingView/LoadingView.h"

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/math/Vec.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void LoadingView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_progressBar", _progressBar);
    engine::Field(v, "_minDuration", _minDuration);
    engine::Field(v, "_maxDuration", _maxDuration);
}

void LoadingView::Play() {
    // A run already under way is left running; the handle follows the newest.
    _processing = StartRoutine(Processing());
}

void LoadingView::Finish() {
    if (_processing) {
        StopRoutine(_processing);
        _processing.Reset();
    }
    Bar().SetFillAmount(1);
}

engine::Routine LoadingView::Processing() {
    float t = 0;
    const float d = engine::Random::Global().Range(_minDuration, _maxDuration);
    while (t < d) {
        // The fill shown this frame is from before this frame's time is added, so the first frame shows 0.
        const float fill = engine::Clamp01(t / d);
        t += engine::Time::DeltaTime();
        Bar().SetFillAmount(fill);
        co_await engine::NextFrame{};
    }
    _processing.Reset();
}

engine::Image& LoadingView::Bar() const {
    if (!_progressBar)
        throw engine::MissingObjectError("LoadingView on '" + Owner().Path() + "': _progressBar is not set");
    return *_progressBar;
}

} // namespace game
