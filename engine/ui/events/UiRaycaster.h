#pragma once
#include <vector>

#include "engine/ui/events/IRaycaster.h"

namespace engine {

class World;

// The canvases' raycast-target graphics under a screen point, as GraphicRaycaster finds
// them: active and enabled, not under a panel group that lets touches through, top-most first.
class UiRaycaster final : public IRaycaster {
public:
    explicit UiRaycaster(World& world) : _world(world) {}

    void Raycast(Vec2 screen, std::vector<GameObject*>& hitsTopMostFirst) override;

private:
    World& _world;
    std::vector<GameObject*> _found; // reused between calls
};

} // namespace engine
