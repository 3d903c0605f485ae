#include "game/Services/InterstitialTimer.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"

namespace game {

void InterstitialTimer::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_delay", _delay);
}

// A later copy survives as well; the gate keeps reading the first.
void InterstitialTimer::Awake() {
    if (!Instance)
        Instance = this;
    GetWorld().DontDestroyOnLoad(&Owner());
}

void InterstitialTimer::Start() {
    ResetTimer();
}

// Real time: pauses and ads on screen count toward the cool-down.
void InterstitialTimer::Update() {
    if (_canShow)
        return;
    _currentTimer -= engine::Time::UnscaledDeltaTime();
    if (_currentTimer <= 0.0f)
        _canShow = true;
}

void InterstitialTimer::ResetTimer() {
    _canShow = false;
    _currentTimer = _delay;
}

} // namespace game
