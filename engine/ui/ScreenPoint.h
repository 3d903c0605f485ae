#pragma once
#include <optional>

#include "engine/math/Vec.h"

namespace engine {

class GameObject;

// Where the player sees an object, in screen pixels (for scripted taps and drags).
class ScreenPoint {
  public:
    // A UI object (one with a RectTransform): its rect's centre as its canvas draws it. Any other
    // object: the centre of its first collider's bounds, or its position without one, through
    // the main camera. None when the camera that would show it is missing.
    static std::optional<Vec2> Of(const GameObject& object);
};

} // namespace engine
