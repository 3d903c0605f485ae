#pragma once
#include "engine/math/Vec.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
class TweenRunner;
} // namespace engine

// Tweens of a Transform. Each takes the transform as its target: they end silently with
// it and KillTweensOf(transform) stops them. Start values are read when a tween starts.
// Single-axis tweens read the other axes at every step and write only their own, so a
// float on y and a move on z of the same transform combine.
namespace engine::tween {

// World position.
TweenHandle Move(TweenRunner& runner, Transform& transform, Vec3 end, float duration);
TweenHandle MoveX(TweenRunner& runner, Transform& transform, float end, float duration);
TweenHandle MoveY(TweenRunner& runner, Transform& transform, float end, float duration);
TweenHandle MoveZ(TweenRunner& runner, Transform& transform, float end, float duration);

// Position relative to the parent.
TweenHandle LocalMove(TweenRunner& runner, Transform& transform, Vec3 end, float duration);
TweenHandle LocalMoveX(TweenRunner& runner, Transform& transform, float end, float duration);
TweenHandle LocalMoveY(TweenRunner& runner, Transform& transform, float end, float duration);
TweenHandle LocalMoveZ(TweenRunner& runner, Transform& transform, float end, float duration);

// World position along the straight line to `end` (eased) plus `count` arcs in y, each
// rising `power` above the line; lands exactly on `end`.
TweenHandle Jump(TweenRunner& runner, Transform& transform, Vec3 end, float power, int count, float duration);

// Local scale: uniform (all three axes to `end`), per axis, or x alone.
TweenHandle Scale(TweenRunner& runner, Transform& transform, float end, float duration);
TweenHandle Scale(TweenRunner& runner, Transform& transform, Vec3 end, float duration);
TweenHandle ScaleX(TweenRunner& runner, Transform& transform, float end, float duration);

// Rotation about z in degrees, the shortest way: world or local.
TweenHandle RotateZ(TweenRunner& runner, Transform& transform, float endDegrees, float duration);
TweenHandle LocalRotateZ(TweenRunner& runner, Transform& transform, float endDegrees, float duration);

} // namespace engine::tween
