#pragma once
#include "engine/math/Vec.h"

namespace engine {

// Fits the logical canvas into an output (window or target) of another size, keeping its aspect:
// the canvas is scaled uniformly and centred, bars fill the rest. Offsets are whole pixels.
struct Letterbox {
    Vec2 logicalSize;
    Vec2 outputSize;
    float scale = 1;
    Vec2 offset; // output pixel of the canvas's top-left corner

    // A zero or negative size (a minimised window) gives scale 1 and no offset.
    static Letterbox Fit(Vec2 logicalSize, Vec2 outputSize);

    Vec2 ToLogical(Vec2 outputPoint) const { return (outputPoint - offset) / scale; }
    Vec2 ToOutput(Vec2 logicalPoint) const { return offset + logicalPoint * scale; }
    Vec2 ViewportSize() const { return logicalSize * scale; }
};

} // namespace engine
