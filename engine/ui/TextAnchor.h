#pragma once
#include "engine/data/FieldVisitor.h"

namespace engine {

// Where something sits in a rect: a row (upper, middle, lower) and a column (left, centre,
// right). Values go row by row from the upper left.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
template <> struct EnumNames<TextAnchor> {
    static constexpr const char* Names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                            "MiddleLeft", "MiddleCenter", "MiddleRight",
                                            "LowerLeft",  "LowerCenter",  "LowerRight"};
};

} // namespace engine
