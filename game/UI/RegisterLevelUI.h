#pragma once

namespace game {

// Registers the interface's widgets and the level's screens, HUD and buttons with the engine's component
// registry.
void RegisterLevelUI();

} // namespace game
