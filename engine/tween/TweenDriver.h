#pragma once

namespace engine {

// The property side of one tween: reads its start values once, when the tween starts
// playing, then writes the value for each eased progress (0..1, Back eases overshoot).
class TweenDriver {
  public:
    virtual ~TweenDriver() = default;
    virtual void Start() = 0;
    virtual void Apply(float easedProgress) = 0;
};

} // namespace engine
