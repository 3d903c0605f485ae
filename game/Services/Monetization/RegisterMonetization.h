#pragma once

namespace game {

// Registers the interstitial gate and its cool-down, the rewarded videos, the freeze offer and the
// booster purchase screen with the engine's component registry.
void RegisterMonetization();

} // namespace game
