#pragma once

namespace game {

// Registers the level's result screens: completed (with roulette and gift), time over, level lost.
void RegisterResultScreens();

} // namespace game
