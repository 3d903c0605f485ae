#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace engine {

// Interpolation for every value kind a tween can drive. t is not clamped, so
// overshooting eases extrapolate past the end value and come back. Written so that
// t = 0 gives a and t = 1 gives b exactly: a finished tween stands on its end value.
inline float TweenLerp(float a, float b, float t) {
    return a * (1 - t) + b * t;
}
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)};
}
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
inline Color TweenLerp(Color a, Color b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}

} // namespace engine
