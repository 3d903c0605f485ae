#include "game/Game/RegisterLevelPlay.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/ItemsPlaceConteiner.h"

namespace game {

void RegisterLevelPlay() {
    engine::ComponentRegistry::Register<BoxConteiner>("BoxConteiner");
    engine::ComponentRegistry::Register<ItemsPlaceConteiner>("ItemsPlaceConteiner");
}

} // namespace game
