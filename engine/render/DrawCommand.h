#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/render/ImageFill.h"
#include "engine/render/TextDraw.h"

namespace engine {

enum class DrawKind : std::uint8_t { Sprite, Rect, Text };

// A slice of a DrawList's string storage.
struct StringRef {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// One recorded command. Sprites use every geometry field; rects use position (top-left),
// size and color; texts use position (rect top-left), size (rect size) and the text fields.
// `string` is the texture key of a sprite or the UTF-8 of a text (read it with DrawList::StringOf).
// A clipped command shows only inside its clip rect (canvas pixels, top-left corner and size).
struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    Vec2 position;
    Vec2 size;
    float rotation = 0;
    Vec2 pivot;
    Color color;
    bool flipX = false;
    bool flipY = false;
    ImageFill fill;
    StringRef string;
    float fontSize = 0;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    bool clipped = false;
    Vec2 clipMin;
    Vec2 clipSize;
};

} // namespace engine
