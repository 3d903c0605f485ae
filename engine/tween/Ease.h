#pragma once
#include <string_view>

namespace engine {

// Easing curves (Robert Penner's set). Each maps progress 0..1 to 0..1; the Back
// curves overshoot by the classic constant 1.70158.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// What every tween uses unless it sets its own: OutQuad (quick start, soft landing).
inline constexpr Ease DefaultEase = Ease::OutQuad;

float EvaluateEase(Ease ease, float t);

// The name data files use for an ease: exactly the enumerator ("OutBack").
std::string_view EaseName(Ease ease);
// Reads an ease name from data. Throws DataError naming the unknown value.
Ease ParseEase(std::string_view name);

} // namespace engine
