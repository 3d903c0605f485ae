#pragma once
#include <cmath>
#include <utility>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenLerp.h"

namespace engine {

// Turns an angle in degrees to an end angle the shortest way round (350 -> 10 goes +20;
// exactly half a turn goes +180). The way is chosen once, when the tween starts; the
// angle lands exactly on the end value given (350 -> 10 reads 10 at the end, not 370).
template <class Get, class Set> class AngleDriver final : public TweenDriver {
  public:
    AngleDriver(Get getter, Set setter, float endDegrees)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(endDegrees) {}

    void Start() override {
        float turn = std::fmod(_end - _getter(), 360.0f);
        if (turn > 180)
            turn -= 360;
        if (turn <= -180)
            turn += 360;
        _from = _end - turn; // the start angle, wound to lie within half a turn of the end
    }
    void Apply(float easedProgress) override { _setter(TweenLerp(_from, _end, easedProgress)); }

  private:
    Get _getter;
    Set _setter;
    float _end;
    float _from = 0;
};

} // namespace engine
