#pragma once
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

class GameObject;

// One family of pointer targets (UI graphics, world colliders). Appends the objects under
// a screen point (canvas pixels, origin top-left, y down), the top-most first. The event
// system asks its raycasters in the order added; the first with a hit occludes the rest.
class IRaycaster {
  public:
    virtual ~IRaycaster() = default;
    virtual void Raycast(Vec2 screen, std::vector<GameObject*>& hitsTopMostFirst) = 0;
};

} // namespace engine
