#pragma once
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/render/ImageFill.h"

namespace engine {

// One textured quad as a caller describes it, in canvas pixels (origin top-left, y down).
// The rect is placed so that its pivot lies at `position`, then turned about that point.
struct SpriteDraw {
    std::string_view texture{}; // asset path relative to the assets dir; empty draws a solid quad
    Vec2 position{};
    Vec2 size{};
    float rotation = 0;           // degrees, clockwise on screen
    Vec2 pivot{0.5f, 0.5f};       // 0..1 of the rect from its top-left corner
    Color color = Color::White(); // multiplies the texture
    bool flipX = false;
    bool flipY = false;
    ImageFill fill{};
};

} // namespace engine
