#pragma once
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/ImageFill.h"

namespace engine {

// A rect in unit space of a sprite's drawn rect: (0,0) top-left, (1,1) bottom-right.
struct UnitRect {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// The shapes image fills reveal, in unit space of the drawn rect, so any backend can crop
// or triangulate them the same way.
class FillGeometry {
  public:
    // What a None, Horizontal or Vertical fill shows; the whole rect for radial fills.
    static UnitRect LinearVisible(const ImageFill& fill);
    // Where a point of the drawn rect samples the texture, given the sprite's flips.
    static Vec2 ToTexture(Vec2 unitPoint, bool flipX, bool flipY);
    // The outline of a radial fill: boundary points in sweep order, to be fanned from the centre
    // (0.5, 0.5). Exact: the rect's corners inside the sweep are included. Empty at amount 0.
    static void RadialOutline(const ImageFill& fill, std::vector<Vec2>& out);
};

} // namespace engine
