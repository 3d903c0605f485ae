#pragma once
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class TweenRunner;
} // namespace engine

namespace engine::tween {

// The camera's orthographic size (a zoom), from its value when the tween starts. The camera
// is the target: the tween ends silently with it and KillTweensOf(camera) stops it.
TweenHandle OrthoSize(TweenRunner& runner, Camera& camera, float size, float duration);

} // namespace engine::tween
