/*
 * Binds the level session and the booster components to the names under which the registry knows
 * them.
 */
#include "game/Game/Hepls/RegisterBoosters.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/Game/GameSession.h"
#include "game/Game/Hepls/BacklightHelpSkill.h"
#include "game/Game/Hepls/CompassHelpSkill.h"
#include "game/Game/Hepls/FreezeHelpSkill.h"
#include "game/Game/Hepls/MagneteHelpSkill.h"

namespace game {

void RegisterBoosters() {
    // The string is the lookup key, separate from the C++ type: renaming a class must leave it
    // unchanged wherever data refers to it.
    engine::ComponentRegistry::Register<GameSession>("GameSession");
    engine::ComponentRegistry::Register<MagneteHelpSkill>("MagneteHelpSkill");
    engine::ComponentRegistry::Register<FreezeHelpSkill>("FreezeHelpSkill");
    engine::ComponentRegistry::Register<CompassHelpSkill>("CompassHelpSkill");
    engine::ComponentRegistry::Register<BacklightHelpSkill>("BacklightHelpSkill");
}

} // namespace game
