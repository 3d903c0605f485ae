#pragma once
#include "engine/scene/World.h"

namespace engine {

class GameObject;

// The start-up steps of a world, for what boots one: the application and test beds.
// Game code never calls them: mid-frame they would run hooks early, rebuild the project
// scope or swap the scene under running callbacks.
class WorldAccess {
  public:
    static void RunBeforeFirstSceneHooks(World& world) { world.RunBeforeFirstSceneHooks(); }
    static void BuildProjectScope(World& world, const GameObject& projectTemplate) {
        world.BuildProjectScope(projectTemplate);
    }
    // Runs a pending scene load now instead of at the end of the frame.
    static void FlushSceneLoad(World& world) { world.FlushSceneLoad(); }
};

} // namespace engine
