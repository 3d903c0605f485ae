#include "game/Game/Hepls/RegisterBoosters.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterBoosters() {
}

} // namespace game
