#pragma once
#include <vector>

#include "engine/ui/events/IRaycaster.h"

namespace engine {

class Collider2D;
class World;

// World objects under a screen point: the main camera maps the point into the world and
// every enabled 2D collider holding it counts, one hit per object. Top-most first: the
// object's SpriteRenderer sorting order (higher first), then nearer the camera (smaller z)
// first, then later in the tree first, as they are drawn; objects without an enabled
// renderer come last. A trigger collider takes part only when a pointer handler on its
// object or above it would hear the event. Nothing is hit while the world has no camera.
class WorldRaycaster final : public IRaycaster {
  public:
    explicit WorldRaycaster(World& world) : _world(world) {}

    void Raycast(Vec2 screen, std::vector<GameObject*>& hitsTopMostFirst) override;

  private:
    World& _world;
    std::vector<Collider2D*> _colliders; // reused between calls
};

} // namespace engine
