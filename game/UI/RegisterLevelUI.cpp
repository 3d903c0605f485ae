#include "game/UI/RegisterLevelUI.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterLevelUI() {
}

} // namespace game
