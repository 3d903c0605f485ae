#pragma once

namespace game {

// Registers the level session and the four boosters with the engine's component registry.
void RegisterBoosters();

} // namespace game
