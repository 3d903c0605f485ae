#pragma once

namespace game {

// Registers the interstitial gate, the rewarded videos and the freeze offer with the engine's component registry.
void RegisterMonetization();

} // namespace game
