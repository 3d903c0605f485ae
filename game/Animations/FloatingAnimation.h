#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// Bobs its object up and down without end (world y, in-out sine, yoyo) on scaled time.
// Height and duration are fixed or drawn at random per start from the engine's generator.
// Data fields: "_heigh", "_duration", "_isPlaying" (start at the first frame), "_isRandomParams",
// "_minHeight", "_maxHeight", "_minDuration", "_maxDuration", "_originPisition" (optional).
class FloatingAnimation : public engine::Component {
  public:
    void StartFloating();
    // Kills every tween of the transform, puts the object at _originPisition (where it
    // stands when none is set) and turns it back to no rotation in 0.1 s.
    void StopFloating();
    // A fresh draw at each call when _isRandomParams.
    float GetHeight();
    float GetDuration();

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& methods) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Transform& Self();

    float _heigh = 1.0f;
    float _duration = 2.0f;
    bool _isPlaying = false;
    bool _isRandomParams = false;
    float _minHeight = 1.0f;
    float _maxHeight = 5.0f;
    float _minDuration = 1.0f;
    float _maxDuration = 2.5f;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> _originPisition;
};

} // namespace game
