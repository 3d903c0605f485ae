#pragma once

namespace game {

// The one list of what the game offers data: every game component and data asset class, by
// folder. Needs the engine's components (engine::RegisterEngineComponents). Safe to call twice.
void RegisterGameComponents();

} // namespace game
