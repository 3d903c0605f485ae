#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The interstitial cool-down, in real time: counts down with the unscaled frame time (so also
// while the time scale is 0) and turns CanShow true when it reaches 0. Survives scene loads;
// the first one created becomes Instance, the one the gate reads.
class InterstitialTimer : public engine::Component {
  public:
    // The cool-down the gate uses; empty until a timer has been created (or once it is gone).
    static inline engine::Ref<InterstitialTimer> Instance;

    bool CanShow() const { return _canShow; }
    float CurrentTimer() const { return _currentTimer; }
    float Delay() const { return _delay; }

    // Not due again for _delay seconds.
    void ResetTimer();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    float _delay = 180.0f; // seconds
    float _currentTimer = 0.0f;
    bool _canShow = false;
};

} // namespace game
