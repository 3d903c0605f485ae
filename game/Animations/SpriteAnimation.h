#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "game/Animations/ISpriteElement.h"

namespace game {

// Plays stacked frames by cross-fading one into the next on a tween sequence of its own.
// The frames are scene objects carrying an ISpriteElement ("_iSpriteElement", frame 0 first),
// resolved at the first frame, which also puts them at rest. One step lasts
// _transitionDuration / _animationSpeed^2 seconds of scaled time: the step times are divided
// by the speed and the sequence also plays at that speed. A replaced or stopped sequence never
// runs its completion. Data fields: "_iSpriteElement", "_transitionDuration", "_animationSpeed"
// (0.1..10; a value outside is logged and clamped at the first frame), "_loop", "_isShowFirst".
class SpriteAnimation : public engine::Component {
  public:
    static constexpr float MinSpeed = 0.1f;
    static constexpr float MaxSpeed = 10.0f;

    // Appends the frames of _iSpriteElement that carry an ISpriteElement, in list order.
    void Initialize();
    // Every frame transparent white; frame 0 opaque and enabled when _isShowFirst.
    void ResetRenderer();
    // Forward: n-1 steps ending on the last frame (n steps repeating when looping, and then
    // onComplete never runs). Colours are not reset first.
    void Play(std::function<void()> onComplete = {});
    // From the last frame shown alone: n steps ending with every frame transparent.
    void PlayReverse(std::function<void()> onComplete = {});
    // Clamped to 0.1..10; a running sequence takes it as its time scale at once.
    void SetSpeed(float speed);
    // Kills the running sequence where it is, without its completion.
    void Stop();
    // _transitionDuration / _animationSpeed: the built length of one step.
    float CurrentDuration() const;
    void Play_Test();
    void PlayReverse_Test();
    // Does nothing.
    void HideAll();

    float AnimationSpeed() const { return _animationSpeed; }
    const std::vector<engine::Ref<ISpriteElement>>& SpriteElements() const { return _spriteElements; }
    bool IsPlaying() const { return _animationSequence.IsActive(); }

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& methods) override;

  protected:
    void Start() override;

  private:
    void Restart();
    void Finish(std::function<void()> onComplete);
    void InsertFade(float at, ISpriteElement* frame, float alpha, float duration);

    std::vector<engine::Ref<engine::GameObject>> _iSpriteElement;
    float _transitionDuration = 0.5f;
    float _animationSpeed = 1.0f;
    bool _loop = false;
    bool _isShowFirst = true;
    std::vector<engine::Ref<ISpriteElement>> _spriteElements;
    engine::SequenceHandle _animationSequence;
};

} // namespace game
