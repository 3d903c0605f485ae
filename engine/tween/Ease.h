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
inline constexpr int EaseCount = static_cast<int>(Ease::InOutBack) + 1;

template <class E> struct EnumNames;

// Data files name an ease exactly as the enumerator ("OutBack"); a field of type Ease
// reads and writes by name through Field(v, "_returnEase", _returnEase).
template <> struct EnumNames<Ease> {
    static constexpr const char* Names[] = {"Linear",  "InSine",    "OutSine",  "InOutSine", "InQuad",
                                            "OutQuad", "InOutQuad", "InCubic",  "OutCubic",  "InOutCubic",
                                            "InBack",  "OutBack",   "InOutBack"};
};

// What every tween uses unless it sets its own: OutQuad (quick start, soft landing).
inline constexpr Ease DefaultEase = Ease::OutQuad;

float EvaluateEase(Ease ease, float t);

std::string_view EaseName(Ease ease);
// Reads an ease name from data. Throws DataError naming the unknown value.
Ease ParseEase(std::string_view name);

} // namespace engine
