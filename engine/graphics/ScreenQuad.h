#pragma once
#include "engine/math/Affine2.h"
#include "engine/math/Vec.h"

namespace engine {

class Camera;

// Where a rect of an object's own space shows on screen, as the draw list wants it: centre,
// size and clockwise turn in canvas pixels. Without a camera the object's plane is the screen
// itself (canvas pixels, y down: overlay canvases); with one it is the world (y up) seen through
// that camera, so the rect's top is its +y edge there. A scale that mirrors the rect sets
// `mirrored`; the draw flips the picture horizontally to match.
struct ScreenQuad {
    Vec2 centre;
    Vec2 size;
    Vec2 scale; // screen pixels per local unit along the rect's x and y
    float rotation = 0;
    bool mirrored = false;

    static ScreenQuad Place(const Affine2& localToPlane, Vec2 localCentre, Vec2 localSize,
                            const Camera* camera);
    // One point of the plane on screen.
    static Vec2 ToScreen(Vec2 planePoint, const Camera* camera);
};

} // namespace engine
