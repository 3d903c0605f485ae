#pragma once
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

class GameObject;
class World;

// Hit-testing of taps against what the canvases draw.
class GraphicRaycaster {
public:
    // Fills `out` with the objects of every active, enabled raycast-target graphic under the
    // screen point whose panel groups all block raycasts, top-most first (the reverse of draw
    // order: higher canvases, then later in the tree). An object is listed once.
    static void Raycast(World& world, Vec2 screenPoint, std::vector<GameObject*>& out);
};

}  // namespace engine
