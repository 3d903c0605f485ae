#pragma once

namespace game {

// Registers the main menu's components (counters, screens, settings toggles, lives display,
// level map) and the profile's developer components.
void RegisterMainMenuUI();

} // namespace game
