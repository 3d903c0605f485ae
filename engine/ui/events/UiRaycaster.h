#pragma once
#include <optional>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/events/IRaycaster.h"

namespace engine {

class World;

// The canvases' raycast-target graphics under a screen point, as GraphicRaycaster finds
// them: active and enabled, not under a panel group that lets touches through, top-most first.
// With a layer it sees only the canvases on that side of the world.
class UiRaycaster final : public IRaycaster {
  public:
    explicit UiRaycaster(World& world, std::optional<CanvasLayer> layer = std::nullopt)
        : _world(world), _layer(layer) {}

    void Raycast(Vec2 screen, std::vector<GameObject*>& hitsTopMostFirst) override;

  private:
    World& _world;
    std::optional<CanvasLayer> _layer;
    std::vector<GameObject*> _found; // reused between calls
};

} // namespace engine
