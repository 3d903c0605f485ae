#pragma once
#include <utility>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenLerp.h"

namespace engine {

// Drives any property reachable through a getter and a setter from its value when the
// tween starts to a fixed end value. The lambdas are stored as they are: no std::function,
// nothing allocated while the tween plays.
template <class V, class Get, class Set> class PropertyDriver final : public TweenDriver {
  public:
    PropertyDriver(Get getter, Set setter, V end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    void Start() override { _start = _getter(); }
    void Apply(float easedProgress) override { _setter(TweenLerp(_start, _end, easedProgress)); }

  private:
    Get _getter;
    Set _setter;
    V _start{};
    V _end;
};

} // namespace engine
