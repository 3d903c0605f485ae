#pragma once
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// A text placed inside a rect of canvas pixels. One line unless it holds '\n' or `wrap` is set,
// in which case lines break at the rect's width. Text larger than its rect is not clipped.
struct TextDraw {
    std::string_view text{}; // UTF-8
    Vec2 rectMin{};          // top-left corner
    Vec2 rectSize{};
    float fontSize = 24; // canvas pixels
    Color color = Color::Black();
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
};

} // namespace engine
