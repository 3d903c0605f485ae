#include "game/Services/Monetization/RegisterMonetization.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterMonetization() {
}

} // namespace game
