/*
 * Turns linear tween progress into eased progress and translates eases to and from their data
 * names. EvaluateEase keeps no state; the two name functions share one table, indexed by the enum
 * value, so its order must follow the enumerators.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float BackC1 = 1.70158f;
constexpr float BackC2 = BackC1 * 1.525f;
constexpr float BackC3 = BackC1 + 1.0f;

// Catches a missing or extra name, not two names in the wrong order.
static_assert(std::size(EnumNames<Ease>::Names) == EaseCount, "every ease has a name");

// Dips below 0, then rises above 1: t = 0.25 gives about -0.1. Both halves give 0.5 at t = 0.5, so
// the curve has no jump.
float InOutBack(float t) {
    if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((BackC2 + 1) * u - BackC2) / 2;
    }
    const float u = 2 * t - 2;
    return (u * u * ((BackC2 + 1) * u + BackC2) + 2) / 2;
}

} // namespace

float EvaluateEase(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic: {
        if (t < 0.5f)
            return 4 * t * t * t;
        const float u = -2 * t + 2;
        return 1 - u * u * u / 2;
    }
    case Ease::InBack:
        return BackC3 * t * t * t - BackC1 * t * t;
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + BackC3 * u * u * u + BackC1 * u * u;
    }
    case Ease::InOutBack:
        return InOutBack(t);
    }
    // A value outside the enumerators, such as a cast integer, eases linearly.
    return t;
}

std::string_view EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < EaseCount ? EnumNames<Ease>::Names[i] : "Linear";
}

// The match is exact and case-sensitive; an empty name matches nothing and throws.
Ease ParseEase(std::string_view name) {
    for (int i = 0; i < EaseCount; ++i)
        if (name == EnumNames<Ease>::Names[i])
            return static_cast<Ease>(i);
    throw DataError("unknown ease '" + std::string(name) + "'");
}

} // namespace engine
