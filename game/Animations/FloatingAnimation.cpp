#include "game/Animations/FloatingAnimation.h"

#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"

namespace game {

namespace {

constexpr float UntiltDuration = 0.1f;

} // namespace

void FloatingAnimation::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_heigh", _heigh);
    engine::Field(v, "_duration", _duration);
    engine::Field(v, "_isPlaying", _isPlaying);
    engine::Field(v, "_isRandomParams", _isRandomParams);
    engine::Field(v, "_minHeight", _minHeight);
    engine::Field(v, "_maxHeight", _maxHeight);
    engine::Field(v, "_minDuration", _minDuration);
    engine::Field(v, "_maxDuration", _maxDuration);
    engine::Field(v, "_originPisition", _originPisition);
}

void FloatingAnimation::Methods(engine::MethodList& methods) {
    methods.Add("StartFloating", [this] { StartFloating(); });
    methods.Add("StopFloating", [this] { StopFloating(); });
}

void FloatingAnimation::Awake() {
    _transform = engine::Ref<engine::Transform>(&GetTransform());
}

void FloatingAnimation::Start() {
    if (_isPlaying)
        StartFloating();
}

void FloatingAnimation::StartFloating() {
    // Height is drawn before duration, so a seeded run bobs the same way every time.
    const float height = GetHeight();
    const float duration = GetDuration();
    engine::Transform& self = Self();
    engine::tween::MoveY(GetWorld().Tweens(), self, self.Position().y + height, duration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void FloatingAnimation::StopFloating() {
    engine::Transform& self = Self();
    engine::TweenRunner& tweens = GetWorld().Tweens();
    tweens.KillTweensOf(self);
    // No resting place set: the object stays where the bob left it.
    if (_originPisition)
        self.SetPosition(_originPisition->Position());
    engine::tween::RotateZ(tweens, self, 0.0f, UntiltDuration);
}

engine::Transform& FloatingAnimation::Self() {
    // Called by hand before the object was ever active, the component has not taken it yet.
    if (!_transform)
        _transform = engine::Ref<engine::Transform>(&GetTransform());
    return *_transform;
}

float FloatingAnimation::GetHeight() {
    return _isRandomParams ? engine::Random::Global().Range(_minHeight, _maxHeight) : _heigh;
}

float FloatingAnimation::GetDuration() {
    return _isRandomParams ? engine::Random::Global().Range(_minDuration, _maxDuration) : _duration;
}

} // namespace game
