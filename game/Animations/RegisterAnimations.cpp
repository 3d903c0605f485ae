#include "game/Animations/RegisterAnimations.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterAnimations() {
}

} // namespace game
