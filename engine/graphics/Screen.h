#pragma once
#include "engine/math/Vec.h"

namespace engine {

// The logical canvas every screen point is measured on: canvas pixels, origin at the top-left
// corner, y down, whatever the window's size (the renderer letterboxes it). Touches, camera
// conversions, overlay canvases and the draw list all use it.
class Screen {
  public:
    static constexpr float Width = 540;
    static constexpr float Height = 960;
    static constexpr Vec2 Size() { return {Width, Height}; }
    static constexpr Vec2 Centre() { return {Width / 2, Height / 2}; }
};

} // namespace engine
