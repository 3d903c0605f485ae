#pragma once

namespace engine {
class AssetDatabase;
class World;
} // namespace engine

namespace game {

// Registers the game's component and asset classes (RegisterGameComponents) and its start-up
// hooks with the engine.
void Setup(engine::World& world, engine::AssetDatabase& assets);

} // namespace game
