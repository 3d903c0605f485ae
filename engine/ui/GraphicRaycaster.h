#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/ui/Canvas.h"

namespace engine {

class GameObject;
class World;

// Hit-testing of taps against what the canvases draw.
class GraphicRaycaster {
  public:
    // Fills `out` with the objects of every active, enabled raycast-target graphic under the
    // screen point whose panel groups all block raycasts and whose RectMask2D rects above all
    // hold the point, top-most first (the reverse of draw
    // order: higher canvases, then later in the tree). An object is listed once. With a layer,
    // only the root canvases on that side of the world take part.
    static void Raycast(World& world, Vec2 screenPoint, std::vector<GameObject*>& out,
                        std::optional<CanvasLayer> layer = std::nullopt);
};

} // namespace engine
