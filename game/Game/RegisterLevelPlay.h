#pragma once

namespace game {

// Registers the level's box, items and places with the engine's component registry.
void RegisterLevelPlay();

} // namespace game
