#include "game/GameSetup.h"

#include "engine/scene/World.h"
#include "game/GameComponents.h"
#include "game/Services/Analytics/QuillonActivator.h"

namespace game {

void Setup(engine::World& world, engine::AssetDatabase& assets) {
    (void)assets;
    RegisterGameComponents();
    // The analytics SDK starts before anything of the first scene exists.
    world.AddBeforeFirstSceneHook(&QuillonActivator::Activate);
}

} // namespace game
