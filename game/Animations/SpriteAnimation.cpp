/*
 * Cross-fades a stack of frames by laying pairs of alpha fades on one tween sequence. Start brings
 * the speed into range, resolves the scene objects to frames and puts them at rest; playing before
 * the frames are resolved builds no steps. Each play kills the previous sequence, builds a new one
 * from the current speed and then sets its time scale. Speed changes and stops act on that same
 * sequence handle.
 */
#include "game/Animations/SpriteAnimation.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"
#include "game/Core/SerializeInterface.h"

namespace game {

namespace {

constexpr engine::Color Hidden{1, 1, 1, 0};
constexpr engine::Color Shown{1, 1, 1, 1};

// A frame that is switched off cannot be faded in; it comes back transparent first.
void Unhide(ISpriteElement& frame) {
    if (frame.Enabled())
        return;
    frame.SetEnabled(true);
    frame.SetColor(Hidden);
}

} // namespace

void SpriteAnimation::Fields(engine::FieldVisitor& v) {
    SerializeInterface<ISpriteElement>::Field(v, "_iSpriteElement", _iSpriteElement);
    engine::Field(v, "_transitionDuration", _transitionDuration);
    engine::Field(v, "_animationSpeed", _animationSpeed);
    engine::Field(v, "_loop", _loop);
    engine::Field(v, "_isShowFirst", _isShowFirst);
}

void SpriteAnimation::Methods(engine::MethodList& methods) {
    methods.Add("Play_Test", [this] { Play_Test(); });
    methods.Add("PlayReverse_Test", [this] { PlayReverse_Test(); });
    methods.Add("ResetRenderer", [this] { ResetRenderer(); });
    methods.Add("Stop", [this] { Stop(); });
    methods.Add("HideAll", [this] { HideAll(); });
}

void SpriteAnimation::Start() {
    // Data outside the speed's range would build steps of infinite or absurd length.
    if (_animationSpeed < MinSpeed || _animationSpeed > MaxSpeed) {
        engine::Log::Error("SpriteAnimation '" + Owner().Path() + "': _animationSpeed " +
                           std::to_string(_animationSpeed) + " is outside 0.1..10 and is clamped");
        SetSpeed(_animationSpeed);
    }
    // Must come before ResetRenderer, which walks the list filled here.
    Initialize();
    ResetRenderer();
}

// Appends without clearing, so a second call would list every frame twice and double the steps.
void SpriteAnimation::Initialize() {
    for (const engine::Ref<ISpriteElement>& frame :
         SerializeInterface<ISpriteElement>::ResolveEach(_iSpriteElement))
        _spriteElements.push_back(frame);
}

void SpriteAnimation::ResetRenderer() {
    // Hiding is by alpha alone: the frames' switches stay as they were, except that a shown frame
    // 0 is switched on below.
    for (const engine::Ref<ISpriteElement>& frame : _spriteElements)
        if (frame)
            frame->SetColor(Hidden);
    if (_isShowFirst && !_spriteElements.empty() && _spriteElements.front()) {
        _spriteElements.front()->SetColor(Shown);
        _spriteElements.front()->SetEnabled(true);
    }
}

void SpriteAnimation::Play(std::function<void()> onComplete) {
    Restart();
    const std::size_t n = _spriteElements.size();
    const float d = CurrentDuration();
    // With three frames and d = 0.5, frame 0 fades into 1 at 0 s and 1 into 2 at 0.5 s; looping
    // adds 2 into 0 at 1 s. With no frames the body never runs, so the modulo never divides by
    // zero.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        // The wrap back to frame 0 belongs to looping only.
        if (next <= i && !_loop)
            continue;
        // Only incoming frames are switched on here; one already enabled keeps its current colour.
        if (ISpriteElement* frame = _spriteElements[next].Get())
            Unhide(*frame);
        const float at = d * static_cast<float>(i);
        InsertFade(at, _spriteElements[i].Get(), 0.0f, d);
        InsertFade(at, _spriteElements[next].Get(), 1.0f, d);
    }
    if (_loop)
        _animationSequence.SetLoops(-1, engine::LoopType::Restart);
    else
        Finish(std::move(onComplete));
    // Restart made a new sequence, so the speed has to be applied to it again on each play.
    _animationSequence.SetTimeScale(_animationSpeed);
}

void SpriteAnimation::PlayReverse(std::function<void()> onComplete) {
    Restart();
    const std::size_t n = _spriteElements.size();
    for (const engine::Ref<ISpriteElement>& frame : _spriteElements)
        if (frame)
            Unhide(*frame);
    // The last frame starts opaque because the first step fades it out; the rest start clear so
    // they can fade in.
    for (std::size_t i = 0; i < n; ++i)
        if (ISpriteElement* frame = _spriteElements[i].Get())
            frame->SetColor(i + 1 == n ? Shown : Hidden);
    const float d = CurrentDuration();
    // With three frames and d = 0.5, 2 fades into 1 at 0 s, 1 into 0 at 0.5 s, and 0 fades out
    // alone at 1 s. _loop is not consulted, so the sequence runs once.
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t j = n - 1 - k;
        const float at = d * static_cast<float>(k);
        InsertFade(at, _spriteElements[j].Get(), 0.0f, d);
        if (j > 0)
            InsertFade(at, _spriteElements[j - 1].Get(), 1.0f, d);
    }
    Finish(std::move(onComplete));
    _animationSequence.SetTimeScale(_animationSpeed);
}

void SpriteAnimation::SetSpeed(float speed) {
    // Steps built at speed 2 from a 0.5 s transition are 0.25 s long; raising the speed to 4 plays
    // them in 0.0625 s each, while a new Play would build 0.125 s steps and take 0.03125 s.
    _animationSpeed = std::clamp(speed, MinSpeed, MaxSpeed);
    // Only the playback rate changes: the step times already built stay as they are.
    if (_animationSequence.IsActive())
        _animationSequence.SetTimeScale(_animationSpeed);
}

void SpriteAnimation::Stop() {
    if (_animationSequence.IsActive())
        _animationSequence.Kill(false);
}

float SpriteAnimation::CurrentDuration() const {
    return _transitionDuration / _animationSpeed;
}

void SpriteAnimation::Play_Test() {
    Play();
}

void SpriteAnimation::PlayReverse_Test() {
    PlayReverse();
}

void SpriteAnimation::HideAll() {}

void SpriteAnimation::Restart() {
    // The old sequence must be killed before its handle is overwritten, or both would fade the
    // same frames with no way left to stop the first.
    Stop();
    // Owned by this component, so the sequence ends silently with it.
    _animationSequence = GetWorld().Tweens().Sequence(this);
}

void SpriteAnimation::Finish(std::function<void()> onComplete) {
    if (onComplete)
        _animationSequence.OnComplete(std::move(onComplete));
}

void SpriteAnimation::InsertFade(float at, ISpriteElement* frame, float alpha, float duration) {
    // A frame destroyed since it was resolved simply drops out of the animation.
    if (frame == nullptr)
        return;
    _animationSequence.Insert(at, frame->DOFade(alpha, duration));
}

} // namespace game
