#pragma once

namespace game {

// Registers the sprite animations and the placement effects with the engine's component registry.
void RegisterAnimations();

} // namespace game
